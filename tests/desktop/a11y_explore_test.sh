#!/usr/bin/env bash
# Explores the real executable's whole accessible tree with a client of its
# own (a11y_explore_client.py) in one locale, and fails if any query kills
# or hangs the program.
#   a11y_explore_test.sh path/to/tablor LOCALE
set -uo pipefail

tablor=$1
locale=$2
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${3:-} != --inside ]]; then
  exec dbus-run-session -- bash "$0" "$tablor" "$locale" --inside
fi

source "$here/../support/xsession.sh"
xsession_display
xsession_accessibility_bus
xsession_window_manager

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=$locale "$tablor" &
app=$!
pids+=("$app")
wid=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tablor v\.2$' | head -1)
[[ -n $wid ]] || { echo "FAIL: the window did not appear"; exit 1; }

/usr/bin/python3 "$here/a11y_explore_client.py" "$app" "$wid"
rc=$?
kill -0 "$app" 2>/dev/null || { echo "FAIL: the program ended during the test"; rc=1; }
exit $rc
