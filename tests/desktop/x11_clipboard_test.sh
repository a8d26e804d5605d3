#!/usr/bin/env bash
# Runs the X clipboard suite on a private Xvfb with a window manager, once in
# a comma and once in a point locale.
#   x11_clipboard_test.sh path/to/tablor_x11_clipboard_test
set -uo pipefail

suite=$1
source "$(dirname "$0")/../support/xsession.sh"
xsession_display
xsession_window_manager

rc=0
for locale in ru_RU.UTF-8 C.UTF-8; do
  echo "== LC_ALL=$locale"
  QT_QPA_PLATFORM=xcb LC_ALL=$locale QTEST_FUNCTION_TIMEOUT=60000 "$suite" || rc=1
done
exit $rc
