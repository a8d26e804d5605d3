#!/usr/bin/env bash
# Reads the real executable through the Linux accessibility bus: a private
# X server with a window manager, a private session bus, the accessibility
# bus started on it, and a client (a11y_client.py) that sees the window the
# way a screen reader does.
#   a11y_test.sh path/to/tablor
set -uo pipefail

tablor=$1
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${2:-} != --inside ]]; then
  exec dbus-run-session -- bash "$0" "$tablor" --inside
fi

source "$here/../support/xsession.sh"
xsession_display
# The registry, which synthesises keys for clients, is started by the bus
# and must know the display.
xsession_accessibility_bus
xsession_window_manager

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=ru_RU.UTF-8 "$tablor" &
app=$!
pids+=("$app")
# The window manager maps the window; activating it is what a user's click does.
wid=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tablor v\.2$' | head -1)
[[ -n $wid ]] || { echo "FAIL: the window did not appear"; exit 1; }
xsession_activate "$wid"

# Debian's own interpreter, which has the pyatspi bindings.
/usr/bin/python3 "$here/a11y_client.py" "$app"
rc=$?
kill -0 "$app" 2>/dev/null || { echo "FAIL: the program ended during the test"; rc=1; }
exit $rc
