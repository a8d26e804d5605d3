#!/usr/bin/env bash
# Builds Tablor and runs every test: the release build (all tests), the
# engine as WebAssembly (its tests and the module's binding under node), the
# web window's site, its Playwright suite in headless chromium and its
# cross-engine suite in Firefox ESR and WebKitGTK, then
# the debug build (engine tests again, so that no flag test passes only
# because of how the optimiser ordered it, or only without optimisation).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

cmake --preset wasm
cmake --build --preset wasm -j "$jobs"
ctest --preset wasm -j "$jobs"

# The web window: the site built over that module, then Playwright in
# Debian's chromium (the shared tables come from the release build).
bash scripts/web.sh --build-only
npx tsc -p tests/web/tsconfig.json
npx playwright test -c tests/web/playwright.config.ts
# The same tables, boxes, clipboard, keys and layout in Debian's Firefox ESR
# and WebKitGTK, in both languages.
npm run test:engines

cmake --preset debug
cmake --build --preset debug -j "$jobs" --target engine_tests engine_allocation_tests
ctest --preset debug -j "$jobs" -L engine
