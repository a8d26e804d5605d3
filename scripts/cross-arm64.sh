#!/usr/bin/env bash
# The whole program for arm64: cross-built with Debian's multiarch Qt, the
# real arm64 executable run under qemu-aarch64 (command line, no display), its
# window test suites run offscreen under qemu-aarch64 through ctest, then
# the arm64 packages cross-built by dpkg-buildpackage (build/deb/arm64) and
# checked by lintian.
#   bash scripts/cross-arm64.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/setup-cross.sh
jobs=$(nproc)
build=build/cross-arm64-app
# Debian's multiarch arm64 libc (with the arm64 Qt) is the loader's; see the
# toolchain file for why not the cross toolchain's.
qemu=(qemu-aarch64)

cmake --preset cross-arm64-app
cmake --build --preset cross-arm64-app -j "$jobs"

# The real executable, single-threaded paths: they need no window.
tablor=$build/window/tablor
[[ $("${qemu[@]}" "$tablor" --version) == "tablor 2.0" ]] || { echo "FAIL: arm64 --version"; exit 1; }
"${qemu[@]}" "$tablor" --help | grep -q '^Usage: ' || { echo "FAIL: arm64 --help"; exit 1; }
rc=0; env -u DISPLAY -u WAYLAND_DISPLAY "${qemu[@]}" "$tablor" 2>/dev/null || rc=$?
[[ $rc -eq 1 ]] || { echo "FAIL: arm64 start without a display ended with $rc, not 1"; exit 1; }
rc=0; "${qemu[@]}" "$tablor" --frobnicate 2>/dev/null || rc=$?
[[ $rc -eq 2 ]] || { echo "FAIL: arm64 unknown option ended with $rc, not 2"; exit 1; }
echo "PASS: the arm64 executable under qemu-aarch64: --version, --help, no display (1), unknown option (2)"

ctest --preset cross-arm64-app -j "$jobs"

# The package: dpkg-buildpackage cross-building for arm64 (the suite above
# has run, so with the nocheck profile), then the same checks as on amd64.
bash scripts/build-deb.sh arm64
dir=$PWD/build/deb/arm64
deb=$(ls "$dir"/tablor_*_arm64.deb)
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
file "$unpacked/usr/bin/tablor" | grep -q 'ARM aarch64' \
  || { echo "FAIL: /usr/bin/tablor in $deb is not an arm64 program"; exit 1; }
if readelf -d "$unpacked/usr/bin/tablor" | grep -E 'RPATH|RUNPATH'; then
  echo "FAIL: the arm64 /usr/bin/tablor has a run-time library path"
  exit 1
fi
[[ $("${qemu[@]}" "$unpacked/usr/bin/tablor" --version) == "tablor 2.0" ]] \
  || { echo "FAIL: the packaged arm64 program's --version"; exit 1; }
echo "PASS: the packaged arm64 program under qemu-aarch64"
bash scripts/lint-package.sh "$dir"/tablor_*_arm64.changes
