#!/usr/bin/env bash
# Runs the real executable under Xvfb with a window manager and closes its
# window in each way a user can: the menu item, Alt+F4 and the close box, and
# ends it the way a session does (SIGTERM). The program must end at once with
# exit code 0 every time.
#   exit_code_test.sh path/to/tablor
set -uo pipefail

tablor=$1
source "$(dirname "$0")/../support/xsession.sh"
xsession_display
xsession_window_manager

failures=0

close_with() {
  local how=$1
  LC_ALL=ru_RU.UTF-8 "$tablor" &
  local pid=$!
  local wid
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tablor v\.2$' | head -1)
  if [[ -z $wid ]]; then
    echo "FAIL $how: the window did not appear"
    kill "$pid" 2>/dev/null
    failures=$((failures + 1))
    return
  fi
  xsession_activate "$wid"
  sleep 0.3
  case $how in
    menu)
      # "Выход" is the first and only item of the menu bar.
      xdotool mousemove --window "$wid" 20 10 click 1 ;;
    alt+F4)
      xdotool key --clearmodifiers alt+F4 ;;
    closebox)
      # What the title bar's close box sends.
      wmctrl -i -c "$wid" ;;
    SIGTERM)
      kill -TERM "$pid" ;;
  esac
  # The program must end by itself; stop it after a while if it does not.
  local rc=124
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      rc=$?
      break
    fi
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  if [[ $rc -eq 0 ]]; then
    echo "PASS $how: exit code 0"
  else
    echo "FAIL $how: exit code $rc"
    failures=$((failures + 1))
  fi
}

close_with alt+F4
close_with closebox
close_with SIGTERM
# Last: the window vanishes while openbox still sees the mouse button down.
close_with menu

echo "$((4 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
