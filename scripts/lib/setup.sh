#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking Tablor need,
# and only those that are missing. Safe to run again.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  libmpfr-dev libgmp-dev
  xvfb xauth xdotool imagemagick openbox wmctrl x11-utils xclip
  libx11-dev libxdamage-dev libxcb1-dev
  qt6-translations-l10n
  desktop-file-utils appstream dpkg-dev file lintian man-db
  build-essential debhelper devscripts autopkgtest
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  orca
  fonts-dejavu-core fonts-liberation2
  emscripten node-acorn nodejs chromium
)

# valgrind (the memcheck test) is not built for every processor; where
# Debian has none the test reports itself skipped.
if apt-cache show valgrind >/dev/null 2>&1; then
  packages+=(valgrind)
fi

source "$(dirname "$0")/install-missing.sh"
install_missing setup "${packages[@]}"
