#!/usr/bin/env bash
# Runs the X clipboard suite on a private Xvfb with a window manager, once in
# a comma and once in a point locale.
#   x11_clipboard_test.sh path/to/tablor_x11_clipboard_test
set -uo pipefail

suite=$1
tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb writes the display number it chose once it accepts clients; unlike a
# guessed free number, no other server started at the same time can take it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.05; done
[[ -s $tmp/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$tmp/display")

openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

rc=0
for locale in ru_RU.UTF-8 C.UTF-8; do
  echo "== LC_ALL=$locale"
  QT_QPA_PLATFORM=xcb LC_ALL=$locale QTEST_FUNCTION_TIMEOUT=60000 "$suite" || rc=1
done
exit $rc
