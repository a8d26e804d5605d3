#!/usr/bin/env bash
# The real executable before any window: --help and --version print and end
# with 0 without a display, a command line it does not know ends with 2 and a
# message, and a start without a display to open prints one line on standard
# error and ends with 1 (no abort, no core dump). Qt's own options and other
# platforms still start the program.
#   command_line_test.sh path/to/tablor
set -uo pipefail

tablor=$1

# The refused X server needs one that checks authorisation.
source "$(dirname "$0")/../support/xsession.sh"
xsession_display 640x480 --authorised

failures=0
out=$tmp/stdout
err=$tmp/stderr

fail() {
  echo "FAIL $1: $2"
  echo "  stdout: $(head -c 300 "$out")"
  echo "  stderr: $(head -c 300 "$err")"
  failures=$((failures + 1))
}

# name | expected exit code | stdout must match | stderr must match (empty: stderr empty) | command...
# Every case runs without DISPLAY unless it sets one.
check() {
  local name=$1 rc_want=$2 out_re=$3 err_re=$4
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" >"$out" 2>"$err" </dev/null
  local rc=$?
  if [[ $rc -ne $rc_want ]]; then fail "$name" "exit code $rc, wanted $rc_want"; return; fi
  if ! grep -Eq -- "$out_re" "$out" && [[ -n $out_re ]]; then fail "$name" "stdout does not match /$out_re/"; return; fi
  if [[ -z $out_re && -s $out ]]; then fail "$name" "stdout not empty"; return; fi
  if [[ -z $err_re ]]; then
    if [[ -s $err ]]; then fail "$name" "stderr not empty"; return; fi
  else
    if ! grep -Eq -- "$err_re" "$err"; then fail "$name" "stderr does not match /$err_re/"; return; fi
  fi
  echo "PASS $name: exit code $rc"
}

# One line on standard error, and nothing else.
one_line() {
  local name=$1
  shift
  check "$name" 1 '' '^tablor: there is no display to open: ' "$@" || return
  [[ $(wc -l <"$err") -eq 1 ]] || fail "$name" "$(wc -l <"$err") lines on stderr, wanted 1"
}

check "--help" 0 '^Usage: .*tablor \[options\]$' '' "$tablor" --help
check "-h lists both options" 0 '^ +-v, --version ' '' "$tablor" -h
check "--version" 0 '^tablor 2\.0$' '' "$tablor" --version
check "-v" 0 '^tablor 2\.0$' '' "$tablor" -v
check "--help beats a bad display" 0 '^Usage:' '' DISPLAY=:999 "$tablor" --help
check "unknown option" 2 '' "^tablor: Unknown option 'frobnicate'\.$" "$tablor" --frobnicate
check "unknown short option" 2 '' "^Try 'tablor --help' for the options\.$" "$tablor" -x
check "an argument" 2 '' "^tablor: Unexpected argument 'matrix.txt'\.$" "$tablor" matrix.txt
check "Qt option without its value" 2 '' "^tablor: Missing value after '-platform'\.$" "$tablor" -platform

one_line "no DISPLAY" "$tablor"
one_line "no X server there" DISPLAY=:999 "$tablor"
one_line "-display names no X server" "$tablor" -display :998
one_line "the X server refuses" DISPLAY="$DISPLAY" XAUTHORITY=/nonexistent "$tablor"
one_line "Wayland session without a compositor" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=/tmp "$tablor"
one_line "-platform wayland without a compositor" XDG_RUNTIME_DIR=/tmp "$tablor" -platform wayland

# Platforms without a display start, and end on SIGTERM with 0.
starts() {
  local name=$1
  shift
  env -u DISPLAY XDG_RUNTIME_DIR="$(mktemp -d)" "$@" >/dev/null 2>"$err" </dev/null &
  local pid=$! rc
  sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    fail "$name" "ended at once with exit code $?"
    return
  fi
  kill -TERM "$pid"
  wait "$pid"
  rc=$?
  if [[ $rc -eq 0 ]]; then echo "PASS $name: ran, exit code 0"; else fail "$name" "exit code $rc"; fi
}
starts "QT_QPA_PLATFORM=offscreen" QT_QPA_PLATFORM=offscreen "$tablor"
starts "-platform offscreen" "$tablor" -platform offscreen
starts "the X server of DISPLAY" DISPLAY="$DISPLAY" "$tablor"

echo "failures: $failures"
[[ $failures -eq 0 ]]
