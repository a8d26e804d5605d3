#!/usr/bin/env bash
# Runs the X clipboard suite on Xvfb with a window manager, once in a comma
# and once in a point locale.
#   x11_clipboard_test.sh path/to/tablor_x11_clipboard_test
set -uo pipefail

suite=$1

if [[ ${2:-} != --inside ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$suite" --inside
fi

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null' EXIT
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

rc=0
for locale in ru_RU.UTF-8 C.UTF-8; do
  echo "== LC_ALL=$locale"
  QT_QPA_PLATFORM=xcb LC_ALL=$locale QTEST_FUNCTION_TIMEOUT=60000 "$suite" || rc=1
done
exit $rc
