#!/usr/bin/env bash
# Tablor on other processors, cross-built with Debian's cross compilers and
# run under qemu-user:
# - s390x (big-endian): the engine and its tests (preset cross-s390x);
# - arm64: the whole program with Debian's multiarch Qt, as its package
#   (build/deb/arm64, cross-built by dpkg-buildpackage and checked by
#   lintian), then the real executable's command line and every suite that
#   needs no display server (the engine's and the window's, offscreen),
#   built in the package's own build tree and run through ctest.
# The preset cross-arm64 builds the same for arm64 apart from a package, for
# working on it by hand.
#   bash scripts/cross.sh
# Installs what it needs first (scripts/lib/setup-cross.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/stages.sh
bash scripts/lib/setup.sh
bash scripts/lib/setup-cross.sh
jobs=$(nproc)

stage s390x-build bash -c "cmake --preset cross-s390x >/dev/null && cmake --build --preset cross-s390x -j $jobs"
stage s390x-tests ctest --preset cross-s390x -j "$jobs"

# arm64: the package first, cross-built by dpkg-buildpackage with the
# nocheck profile; then its build tree, configured again with the tests, so
# that the program is compiled once and its suites run on the very objects
# that were packaged. The emulator is plain qemu-aarch64: Debian's multiarch
# arm64 libc (with the arm64 Qt) is the loader's; see the toolchain file for
# why not the cross toolchain's.
qemu=(qemu-aarch64)
package_dir=$PWD/build/deb/arm64
version=$(sed -n 's/^project(Tablor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
tree=$package_dir/tablor-$version/obj-aarch64-linux-gnu

arm64_package() {
  bash scripts/lib/build-deb.sh arm64
  local deb unpacked
  deb=$(ls "$package_dir"/tablor_*_arm64.deb)
  dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
  unpacked=$(mktemp -d)
  dpkg-deb -x "$deb" "$unpacked"
  file "$unpacked/usr/bin/tablor" | grep -q 'ARM aarch64' \
    || { echo "FAIL: /usr/bin/tablor in $deb is not an arm64 program"; return 1; }
  if readelf -d "$unpacked/usr/bin/tablor" | grep -E 'RPATH|RUNPATH'; then
    echo "FAIL: the arm64 /usr/bin/tablor has a run-time library path"
    return 1
  fi
  [[ $("${qemu[@]}" "$unpacked/usr/bin/tablor" --version) == "tablor $version" ]] \
    || { echo "FAIL: the packaged arm64 program's --version"; return 1; }
  rm -rf "$unpacked"
  echo "PASS: the packaged arm64 program under qemu-aarch64"
  bash scripts/lib/lint-package.sh "$package_dir"/tablor_*_arm64.changes
}
stage arm64-package arm64_package

# The real executable, single-threaded paths: they need no window.
arm64_command_line() {
  local tablor=$tree/window/tablor rc
  "${qemu[@]}" "$tablor" --help | grep -q '^Usage: ' || { echo "FAIL: arm64 --help"; return 1; }
  rc=0; env -u DISPLAY -u WAYLAND_DISPLAY "${qemu[@]}" "$tablor" 2>/dev/null || rc=$?
  [[ $rc -eq 1 ]] || { echo "FAIL: arm64 start without a display ended with $rc, not 1"; return 1; }
  rc=0; "${qemu[@]}" "$tablor" --frobnicate 2>/dev/null || rc=$?
  [[ $rc -eq 2 ]] || { echo "FAIL: arm64 unknown option ended with $rc, not 2"; return 1; }
  echo "PASS: the arm64 executable under qemu-aarch64: --help, no display (1), unknown option (2)"
}
stage arm64-command-line arm64_command_line

# Only the tests and GoogleTest compile here: the engine, the page layer and
# the window are the package's, their flags unchanged. The monkey makes the
# short run of a machine that emulates its processor, and the window tests'
# time limits are ten times the native ones: emulated, at the lowest
# priority, they may wait minutes for a processor while the fuzz targets run.
arm64_tests_build() {
  cmake -S "$tree/.." -B "$tree" -DBUILD_TESTING=ON -DTABLOR_GTEST_FROM_SOURCE=ON \
    -DTABLOR_MONKEY_EVENTS=5000 -DTABLOR_TEST_TIME_FACTOR=10 -DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64 >/dev/null
  cmake --build "$tree" -j "$jobs"
}
stage arm64-tests-build arm64_tests_build
stage arm64-tests ctest --test-dir "$tree" -j "$jobs" --output-on-failure
