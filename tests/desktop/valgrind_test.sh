#!/usr/bin/env bash
# Starts the real executable offscreen under valgrind's memcheck, waits until
# it idles in its event loop (its CPU time stops growing), ends it with
# SIGTERM, and requires a clean exit: no memcheck error, nothing definitely
# lost. valgrind computes x87 arithmetic in 64 bits, so nothing numeric is
# judged here.
# valgrind is not built for every processor: without it the test ends with
# 77, which ctest reports as skipped.
#   valgrind_test.sh path/to/tablor
set -uo pipefail
tablor=$1
if ! command -v valgrind >/dev/null; then
  echo "SKIP: valgrind is not installed (Debian's package valgrind; it is not built for every processor)"
  exit 77
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d) \
  valgrind --error-exitcode=9 --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite --log-file="$log" "$tablor" 2>/dev/null &
pid=$!

cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null; }
last=-1
idle=0
for _ in $(seq 600); do  # at most 60 s
  sleep 0.1
  now=$(cpu_ticks) || break
  if [[ $now == "$last" ]]; then idle=$((idle + 1)); else idle=0; fi
  last=$now
  ((idle >= 10)) && break  # one second without CPU time: waiting for events
done
kill -TERM "$pid"
wait "$pid"
rc=$?
grep -E 'ERROR SUMMARY|definitely lost' "$log"
if [[ $rc -ne 0 ]]; then
  cat "$log"
  echo "FAIL: exit code $rc"
  exit 1
fi
echo "PASS: clean exit under memcheck"
