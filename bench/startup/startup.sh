#!/usr/bin/env bash
# Start-up benchmark: Tablor against the toolkit's floor (a minimal Qt 6
# Widgets window of the same shape), interleaved A B A B in one private X
# session (tests/support/xsession.sh, no window manager).
# Reports the median time from exec to the window mapped and first drawn, the
# median peak resident memory after settling, and the ratios Tablor / floor.
#
#   bash bench/startup/startup.sh [RUNS] [TABLOR]     (RUNS defaults to 9)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
runs=${1:-9}
tablor=${2:-$root/build/bench/window/tablor}
out=$root/build/startup
mkdir -p "$out"

# The watcher and the floor are targets of the bench preset, beside Tablor.
(cd "$root" && cmake --preset bench >/dev/null &&
  cmake --build --preset bench -j "$(nproc)" --target tablor window_watch startup_floor)
ln -sf "$root/build/bench/bench/startup/window_watch" "$out/window_watch"
ln -sf "$root/build/bench/bench/startup/startup_floor" "$out/floor"

source "$root/tests/support/xsession.sh"
xsession_display
export XDG_RUNTIME_DIR=$tmp

# A run whose window the watcher misses is counted below, not fatal.
for ((i = 0; i < runs; i++)); do
  printf "tablor "; "$out/window_watch" 500 "$tablor" || true
  printf "floor ";  "$out/window_watch" 500 "$out/floor" || true
done 2>/dev/null >"$out/startup.txt"

python3 - "$out/startup.txt" <<'PY'
import json, statistics, sys
rows = {}
missed = 0
for line in open(sys.argv[1]):
    name, data = line.split(" ", 1)
    try:
        rows.setdefault(name, []).append(json.loads(data))
    except json.JSONDecodeError:  # the watcher saw no window in time
        missed += 1
if missed:
    print(f"{missed} run(s) without a window within the watcher's limit, left out")
def median(name, key):
    return statistics.median(r[key] for r in rows[name])
print(f"{'':8}{'map ms':>10}{'drawn ms':>10}{'peak RSS MiB':>14}   ({len(rows['tablor'])} runs each)")
for name in ("tablor", "floor"):
    print(f"{name:8}{median(name, 'map_ms'):10.1f}{median(name, 'draw_ms'):10.1f}"
          f"{median(name, 'peak_rss_kib') / 1024:14.1f}")
print(f"{'ratio':8}{median('tablor', 'map_ms') / median('floor', 'map_ms'):10.2f}"
      f"{median('tablor', 'draw_ms') / median('floor', 'draw_ms'):10.2f}"
      f"{median('tablor', 'peak_rss_kib') / median('floor', 'peak_rss_kib'):14.2f}")
PY
