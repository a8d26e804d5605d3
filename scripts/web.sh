#!/usr/bin/env bash
# Builds the web window into build/wasm/site/ and serves it at
# http://127.0.0.1:8000/ (loopback only; PORT=N for another port) until
# Ctrl+C. With --build-only it builds and stops there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/lib/setup-web.sh
jobs=$(nproc)

cmake --preset wasm > /dev/null
cmake --build --preset wasm -j "$jobs" --target tablor_wasm
npx tsc -p web/tsconfig.json
node web/build.mjs

if [[ ${1:-} != --build-only ]]; then
  exec node web/serve.mjs --port "${PORT:-8000}"
fi
