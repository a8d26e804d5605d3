#!/usr/bin/env bash
# Builds Tablor and runs every test: the release build (all tests), the
# engine as WebAssembly (its tests and the module's binding under node), the
# web window's site, its Playwright suite in headless chromium and its
# cross-engine suite in Firefox ESR and WebKitGTK, then
# the debug build (engine tests again, so that no flag test passes only
# because of how the optimiser ordered it, or only without optimisation).
# At the end a table gives every stage's seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/stages.sh
stage setup bash scripts/lib/setup.sh
jobs=$(nproc)

# build PRESET [TARGET...]: configure and build one configuration.
build() {
  local preset=$1 targets=()
  shift
  (($# == 0)) || targets=(--target "$@")
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" "${targets[@]}"
}

stage release-build build release
stage release-tests ctest --preset release -j "$jobs"

stage wasm-build build wasm
stage wasm-tests ctest --preset wasm -j "$jobs"

# The web window: the site built over that module, then Playwright in
# Debian's chromium (the shared tables come from the release build).
web_tests() {
  bash scripts/web.sh --build-only
  npx tsc -p tests/web/tsconfig.json
  npx playwright test -c tests/web/playwright.config.ts
}
stage web-tests web_tests
# The same tables, boxes, clipboard, keys and layout in Debian's Firefox ESR
# and WebKitGTK, in both languages.
stage engines-tests npm run test:engines

stage debug-build build debug engine_tests engine_allocation_tests
stage debug-tests ctest --preset debug -j "$jobs" -L engine
