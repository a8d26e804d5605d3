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
  echo "FAIL: Orca is not installed (bash scripts/lib/setup.sh installs it)"
  exit 1
fi

if [[ ${3:-} != --inside ]]; then
  exec dbus-run-session -- bash "$0" "$tablor" "$keep" --inside
fi

source "$here/../support/xsession.sh"
# Orca's log is kept for reading after a failure.
trap '[[ -n $keep && -f $tmp/orca.log ]] && cp "$tmp/orca.log" "$keep"; xsession_cleanup' EXIT
xsession_display

# Orca reads its settings through GSettings and stores its own under the
# user's data folder: both private to this run.
export GSETTINGS_BACKEND=memory XDG_CURRENT_DESKTOP=GNOME
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config
# Orca speaks Russian role words; the program takes its comma from LC_ALL.
export LANG=ru_RU.UTF-8
xsession_accessibility_bus GSETTINGS_BACKEND XDG_CURRENT_DESKTOP
xsession_window_manager

/usr/bin/python3 "$here/orca_launch.py" "$tmp/orca.log" >"$tmp/orca.out" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/screen_reader_client.py" "$tmp/orca.log" "$tablor" "$tmp/tablor.pid"
rc=$?
[[ -s $tmp/tablor.pid ]] && pids+=("$(cat "$tmp/tablor.pid")")
exit $rc
