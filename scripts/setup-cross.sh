#!/usr/bin/env bash
# Installs what the cross builds need (presets cross-arm64 and cross-s390x),
# and only what is missing: the cross compilers and qemu-user to run their
# tests. Safe to run again. The README's two commands never need it.
set -euo pipefail

packages=(
  g++-aarch64-linux-gnu
  g++-s390x-linux-gnu
  qemu-user
  libgtest-dev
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

echo "setup-cross: installing ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
