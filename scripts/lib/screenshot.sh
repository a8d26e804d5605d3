#!/usr/bin/env bash
# Takes the screenshot the AppStream metadata shows (data/tablor-screenshot.png)
# from the real window: a private Xvfb session with a window manager, the
# Russian locale, the determinant page with a 3 x 3 matrix typed in by
# xdotool and computed. The form is laid out in pixels, so the clicks go to
# its controls' designed places.
#   bash scripts/package.sh screenshot [path/to/tablor]   (default build/release/window/tablor)
set -euo pipefail
cd "$(dirname "$0")/../.."
tablor=${1:-build/release/window/tablor}
[[ -x $tablor ]] || { echo "screenshot.sh: no program at $tablor (bash scripts/run.sh builds it)" >&2; exit 1; }
for tool in Xvfb xdotool openbox wmctrl import; do
  command -v "$tool" >/dev/null \
    || { echo "screenshot.sh: '$tool' is missing (bash scripts/lib/setup.sh installs it)" >&2; exit 1; }
done
out=$PWD/data/tablor-screenshot.png

source tests/support/xsession.sh
xsession_display 1024x768
xsession_window_manager
LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$tmp "$tablor" 2>/dev/null &
pids+=($!)
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tablor v\.2$' | head -1)
[[ -n $wid ]] || { echo "screenshot.sh: the window did not appear" >&2; exit 1; }
xsession_activate "$wid"

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.3; }
xdotool key ctrl+Tab   # the determinant page
sleep 0.3
click 211 128          # the order's up arrow: 3 x 3
cells=(1,5 2 0 2 3,5 1 0 1 2,5)
i=0
for row in 0 1 2; do
  for column in 0 1 2; do
    click $((30 + 37 * column)) $((70 + 37 * row))
    xdotool type --delay 30 "${cells[i]}"
    i=$((i + 1))
  done
done
click 215 71           # "Вычислить"
sleep 0.5
import -window "$wid" "$tmp/shot.png"
# No time stamps or other chunks: the same window gives the same bytes.
convert "$tmp/shot.png" -strip -define png:exclude-chunks=date,time -quality 95 "$out"
echo "screenshot.sh: $out"
