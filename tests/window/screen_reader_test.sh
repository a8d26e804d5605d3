#!/usr/bin/env bash
# The real executable with the real screen reader: a private X server with a
# window manager, a private session bus with the accessibility bus, Orca
# writing every utterance to its debug log, and a driver
# (screen_reader_client.py) that presses keys only and reads what was spoken.
#   screen_reader_test.sh path/to/tablor [log file to keep]
set -uo pipefail

tablor=$1
keep=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

if [[ ! -x /usr/bin/orca ]]; then
  echo "FAIL: Orca is not installed (bash scripts/setup.sh installs it)"
  exit 1
fi

if [[ ${3:-} != --inside ]]; then
  exec dbus-run-session -- bash "$0" "$tablor" "$keep" --inside
fi

tmp=$(mktemp -d)
pids=()
cleanup() {
  # Newest first: the program, then Orca, then the window manager and X.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
  done
  [[ -n $keep && -f $tmp/orca.log ]] && cp "$tmp/orca.log" "$keep"
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do [[ -s $tmp/display ]] && break; sleep 0.05; done
[[ -s $tmp/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$tmp/display")

# Orca reads its settings through GSettings and stores its own under the
# user's data folder: both private to this run.
export GSETTINGS_BACKEND=memory XDG_CURRENT_DESKTOP=GNOME
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config
# Orca speaks Russian role words; the program takes its comma from LC_ALL.
export LANG=ru_RU.UTF-8
dbus-update-activation-environment DISPLAY GSETTINGS_BACKEND XDG_CURRENT_DESKTOP
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null || { echo "FAIL: no accessibility bus"; exit 1; }

openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

/usr/bin/python3 "$here/orca_launch.py" "$tmp/orca.log" >"$tmp/orca.out" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/screen_reader_client.py" "$tmp/orca.log" "$tablor" "$tmp/tablor.pid"
rc=$?
[[ -s $tmp/tablor.pid ]] && pids+=("$(cat "$tmp/tablor.pid")")
exit $rc
