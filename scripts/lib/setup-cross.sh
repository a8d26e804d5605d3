#!/usr/bin/env bash
# Installs what the cross builds need (presets cross-arm64 and cross-s390x,
# scripts/cross.sh), and only what is missing: the cross compilers, qemu-user
# to run their tests, and for the whole program on arm64 Debian's arm64 Qt
# beside the host's moc and uic (multiarch: the arm64 architecture is added
# first, and apt may move a few amd64 base packages to the same version).
# Safe to run again. The README's two commands never need it.
set -euo pipefail

packages=(
  g++-aarch64-linux-gnu
  g++-s390x-linux-gnu
  qemu-user
  libgtest-dev
  qt6-base-dev:arm64
  libx11-dev:arm64
  libxcb1-dev:arm64
  qt6-qpa-plugins:arm64
)

source "$(dirname "$0")/install-missing.sh"
install_missing setup-cross --arm64 "${packages[@]}"
