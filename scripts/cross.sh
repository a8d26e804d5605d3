#!/usr/bin/env bash
# Tablor on other processors, cross-built with Debian's cross compilers and
# run under qemu-user:
# - s390x (big-endian): the engine and its tests (preset cross-s390x);
# - arm64: the whole program with Debian's multiarch Qt (preset
#   cross-arm64): the real executable's command line, then every suite that
#   needs no display server (the engine's and the window's, offscreen)
#   through ctest, then its package cross-built by dpkg-buildpackage
#   (build/deb/arm64) and checked by lintian.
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

stage arm64-build bash -c "cmake --preset cross-arm64 >/dev/null && cmake --build --preset cross-arm64 -j $jobs"
# Debian's multiarch arm64 libc (with the arm64 Qt) is the loader's; see the
# toolchain file for why not the cross toolchain's.
qemu=(qemu-aarch64)

# The real executable, single-threaded paths: they need no window.
arm64_command_line() {
  local tablor=build/cross-arm64/window/tablor rc
  [[ $("${qemu[@]}" "$tablor" --version) == "tablor 2.0" ]] || { echo "FAIL: arm64 --version"; return 1; }
  "${qemu[@]}" "$tablor" --help | grep -q '^Usage: ' || { echo "FAIL: arm64 --help"; return 1; }
  rc=0; env -u DISPLAY -u WAYLAND_DISPLAY "${qemu[@]}" "$tablor" 2>/dev/null || rc=$?
  [[ $rc -eq 1 ]] || { echo "FAIL: arm64 start without a display ended with $rc, not 1"; return 1; }
  rc=0; "${qemu[@]}" "$tablor" --frobnicate 2>/dev/null || rc=$?
  [[ $rc -eq 2 ]] || { echo "FAIL: arm64 unknown option ended with $rc, not 2"; return 1; }
  echo "PASS: the arm64 executable under qemu-aarch64: --version, --help, no display (1), unknown option (2)"
}
stage arm64-command-line arm64_command_line
stage arm64-tests ctest --preset cross-arm64 -j "$jobs"

# The package: dpkg-buildpackage cross-building for arm64 (the suites above
# have run, so with the nocheck profile), then the same checks as on amd64.
arm64_package() {
  bash scripts/lib/build-deb.sh arm64
  local dir=$PWD/build/deb/arm64 deb unpacked
  deb=$(ls "$dir"/tablor_*_arm64.deb)
  dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
  unpacked=$(mktemp -d)
  dpkg-deb -x "$deb" "$unpacked"
  file "$unpacked/usr/bin/tablor" | grep -q 'ARM aarch64' \
    || { echo "FAIL: /usr/bin/tablor in $deb is not an arm64 program"; return 1; }
  if readelf -d "$unpacked/usr/bin/tablor" | grep -E 'RPATH|RUNPATH'; then
    echo "FAIL: the arm64 /usr/bin/tablor has a run-time library path"
    return 1
  fi
  [[ $("${qemu[@]}" "$unpacked/usr/bin/tablor" --version) == "tablor 2.0" ]] \
    || { echo "FAIL: the packaged arm64 program's --version"; return 1; }
  rm -rf "$unpacked"
  echo "PASS: the packaged arm64 program under qemu-aarch64"
  bash scripts/lib/lint-package.sh "$dir"/tablor_*_arm64.changes
}
stage arm64-package arm64_package
