#!/usr/bin/env bash
# Counted instructions of start-up, Tablor against the Qt floor, in one
# private X session (tests/support/xsession.sh, no window manager): each program runs under callgrind until its window is mapped and
# has been idle for a moment, then the counts are dumped. Callgrind counts
# repeat exactly from run to run, so they decide where start-up time goes even
# on a loaded machine.
#
#   bash bench/startup/instructions.sh [TABLOR]
# Per-library figures: callgrind_annotate --inclusive=no build/startup/callgrind.tablor.*
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tablor=${1:-$root/build/bench/window/tablor}
out=$root/build/startup
mkdir -p "$out"
# The floor is a target of the bench preset, beside Tablor.
(cd "$root" && cmake --preset bench >/dev/null &&
  cmake --build --preset bench -j "$(nproc)" --target tablor startup_floor)
ln -sf "$root/build/bench/bench/startup/startup_floor" "$out/floor"

source "$root/tests/support/xsession.sh"
xsession_display
export XDG_RUNTIME_DIR=$tmp

count() {  # NAME PROGRAM -> prints NAME and the instruction count
  local name=$1 program=$2 file=$out/callgrind.$1
  rm -f "$file".*
  valgrind --tool=callgrind --callgrind-out-file="$file.%p" "$program" 2>/dev/null &
  local pid=$!
  # Mapped, then left alone until the event loop is idle.
  timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 \
    || timeout 60 xdotool search --sync --onlyvisible --class "$name" >/dev/null 2>&1 || true
  sleep 3
  callgrind_control -d "$pid" >/dev/null 2>&1
  sleep 1
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local dump
  dump=$(ls "$file".*.1 2>/dev/null | head -1)
  printf '%s %s\n' "$name" "$(sed -n 's/^summary: //p' "$dump")"
}

{
  count tablor "$tablor"
  count floor "$out/floor"
} >"$out/instructions.txt"

python3 - "$out/instructions.txt" <<'PY'
import sys
counts = dict(line.split() for line in open(sys.argv[1]))
t, f = int(counts["tablor"]), int(counts["floor"])
print(f"instructions to a settled window: tablor {t / 1e6:.1f} M, floor {f / 1e6:.1f} M, ratio {t / f:.3f}")
PY
