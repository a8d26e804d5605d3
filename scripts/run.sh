#!/usr/bin/env bash
# Builds Tablor (release) and starts it. Installs what the build needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/lib/setup.sh
cmake --preset release
cmake --build --preset release
exec build/release/window/tablor
