#!/usr/bin/env bash
# The real window on a 1280 x 800 screen with a window manager: at scale 1
# it opens at its designed place, and at QT_SCALE_FACTOR=2, where the
# designed place would put its right half off the screen, its frame lies
# inside the screen all the same.
#   window_fits_test.sh path/to/tablor
set -uo pipefail

tablor=$1
source "$(dirname "$0")/../support/xsession.sh"
xsession_display 1280x800
xsession_window_manager

failures=0

# Prints "left top right bottom" of the window's frame, in screen pixels.
frame_of() {
  local wid=$1 x y w h l r t b
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  read -r l r t b < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((X - l)) $((Y - t)) $((X + WIDTH + r)) $((Y + HEIGHT + b))"
}

run_at() {
  local scale=$1
  QT_SCALE_FACTOR=$scale LC_ALL=ru_RU.UTF-8 "$tablor" &
  local pid=$!
  local wid
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tablor v\.2$' | head -1)
  if [[ -z $wid ]]; then
    echo "FAIL scale $scale: the window did not appear"
    failures=$((failures + 1))
    kill "$pid" 2>/dev/null
    return
  fi
  # The window manager puts its frame round the window once it has it.
  for _ in $(seq 50); do xprop -id "$wid" _NET_FRAME_EXTENTS | grep -q = && break; sleep 0.1; done
  sleep 0.3
  local left top right bottom
  read -r left top right bottom < <(frame_of "$wid")
  if ((left >= 0 && top >= 0 && right <= 1280 && bottom <= 800)); then
    echo "PASS scale $scale: frame $left,$top to $right,$bottom inside 1280 x 800"
  else
    echo "FAIL scale $scale: frame $left,$top to $right,$bottom leaves 1280 x 800"
    failures=$((failures + 1))
  fi
  # Qt places the frame: at scale 1 it is where the form says.
  if [[ $scale == 1 ]] && ((left != 264 || top != 103)); then
    echo "FAIL scale 1: frame at $left,$top, not at the designed 264,103"
    failures=$((failures + 1))
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null
}

run_at 1
run_at 2
exit $((failures > 0))
