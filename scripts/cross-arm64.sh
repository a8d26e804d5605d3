#!/usr/bin/env bash
# The whole program for arm64: cross-built with Debian's multiarch Qt, its
# engine tests and window test suites run offscreen under qemu-aarch64
# (through ctest's emulator), then tablor_2.0_arm64.deb built with its
# dependencies computed from the arm64 ELF file and checked by lintian.
#   bash scripts/cross-arm64.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/setup-cross.sh
jobs=$(nproc)

cmake --preset cross-arm64-app
cmake --build --preset cross-arm64-app -j "$jobs"
ctest --preset cross-arm64-app -j "$jobs"

(cd build/cross-arm64-app && rm -f tablor_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$PWD"/build/cross-arm64-app/tablor_*_arm64.deb)
dpkg-deb --field "$deb" Package Version Architecture Depends
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/tablor | file - | grep -q 'ARM aarch64' \
  || { echo "FAIL: /usr/bin/tablor in $deb is not an arm64 program"; exit 1; }
bash scripts/lint-package.sh "$deb"
