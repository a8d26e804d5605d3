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
  desktop-file-utils appstream dpkg-dev file lintian man-db
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  orca
  fonts-dejavu-core fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
