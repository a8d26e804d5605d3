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

tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb writes the display number it chose once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.05; done
[[ -s $tmp/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$tmp/display")

# The registry, which synthesises keys for clients, is started by the bus
# and must know the display.
dbus-update-activation-environment DISPLAY
# Asking for its address starts the accessibility bus.
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null || { echo "FAIL: no accessibility bus"; exit 1; }

openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=ru_RU.UTF-8 "$tablor" &
app=$!
pids+=("$app")
# The window manager maps the window; activating it is what a user's click does.
wid=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tablor v\.2$' | head -1)
[[ -n $wid ]] || { echo "FAIL: the window did not appear"; exit 1; }
xdotool windowactivate --sync "$wid" >/dev/null 2>&1

# Debian's own interpreter, which has the pyatspi bindings.
/usr/bin/python3 "$here/a11y_client.py" "$app"
rc=$?
kill -0 "$app" 2>/dev/null || { echo "FAIL: the program ended during the test"; rc=1; }
exit $rc
