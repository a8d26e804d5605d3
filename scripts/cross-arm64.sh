#!/usr/bin/env bash
# The whole program for arm64: cross-built with Debian's multiarch Qt, the
# real arm64 executable run under qemu-aarch64 (command line, no display), its
# window test suites run offscreen under qemu-aarch64 through ctest, then
# tablor_2.0_arm64.deb built with its dependencies computed from the arm64 ELF
# file and checked by lintian.
#   bash scripts/cross-arm64.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/setup-cross.sh
jobs=$(nproc)
build=build/cross-arm64-app
qemu=(qemu-aarch64 -L /usr/aarch64-linux-gnu)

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

# Qt starts threads (the X event reader, Qt Test's watchdog). Some qemu-user
# builds hang creating a guest thread on some hosts; check that first, so a
# broken emulator is reported as such rather than as a hung window test.
probe=$build/thread_probe
printf '%s\n' '#include <thread>' \
  'int main() { std::thread t([] {}); t.join(); }' \
  | aarch64-linux-gnu-g++ -x c++ -std=c++20 -O2 -pthread - -o "$probe"
if timeout -s KILL 30 "${qemu[@]}" "$probe"; then
  ctest --preset cross-arm64-app -j "$jobs"
else
  echo "NOT RUN: the window suites under qemu-aarch64: this qemu-aarch64 ($(qemu-aarch64 --version | head -1))"
  echo "         hangs creating a thread in an arm64 program (probe: $probe)"
fi

(cd "$build" && rm -f tablor_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$build"/tablor_*_arm64.deb)
dpkg-deb --field "$deb" Package Version Architecture Depends
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/tablor | file - | grep -q 'ARM aarch64' \
  || { echo "FAIL: /usr/bin/tablor in $deb is not an arm64 program"; exit 1; }
bash scripts/lint-package.sh "$deb"
