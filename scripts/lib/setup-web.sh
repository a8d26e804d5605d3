#!/usr/bin/env bash
# Installs what the web window's build and tests need, only what is missing:
# the Debian packages of scripts/lib/setup.sh (emscripten, nodejs, chromium
# among them), rsvg-convert (librsvg2-bin) for the icons a phone installs the
# page with, the other browser engines the cross-engine suite drives (Firefox
# ESR, WebKitGTK with its WebDriver; Xvfb comes with setup.sh), npm when node
# came without it, and the npm packages of the committed package-lock.json
# (npm ci, again whenever the lock file is newer; no package needs its
# install script: esbuild finds its binary package itself).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/lib/setup.sh
source scripts/lib/install-missing.sh
install_missing setup-web librsvg2-bin firefox-esr webkit2gtk-driver
if ! command -v npm > /dev/null; then
  install_missing setup-web npm
fi
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
  npm ci --no-audit --no-fund --ignore-scripts
fi
