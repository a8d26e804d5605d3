#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target for RUNS inputs (and at
# most SECONDS seconds each, if given), one target at a time, from a scratch
# copy of its committed seed corpus. A finding stops the script with the
# target's exit code; its input is saved under build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 RUNS [SECONDS]" >&2
  exit 2
fi
runs=$1
seconds=${2:-}

bash scripts/setup.sh
cmake --preset fuzz
cmake --build --preset fuzz -j 2

findings=build/fuzz/findings
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Target and the longest input worth generating: a text of ParseNumber may
# run to thousands of digits, an order box a few dozen characters, an
# extended value is one separator byte and ten bytes of pattern, an
# operation one byte and two patterns, a clipboard text a few pasted blocks.
targets=("parse_number_fuzz 6000" "parse_integer_fuzz 64" "format_number_fuzz 11"
         "extended_ops_fuzz 21" "clipboard_text_fuzz 1024")
for entry in "${targets[@]}"; do
  read -r target max_len <<<"$entry"
  mkdir "$scratch/$target"
  cp fuzz/corpus/"$target"/* "$scratch/$target/"
  options=(-runs="$runs" -max_len="$max_len" -print_final_stats=1
           -artifact_prefix="$findings/$target-")
  if [[ -f fuzz/$target.dict ]]; then options+=(-dict="fuzz/$target.dict"); fi
  if [[ -n $seconds ]]; then options+=(-max_total_time="$seconds"); fi
  echo "fuzz: $target, $runs runs${seconds:+, at most $seconds s}"
  start=$SECONDS
  # The progress lines of new corpus units are left out.
  set +e
  ./build/fuzz/fuzz/"$target" "${options[@]}" "$scratch/$target" 2>&1 \
    | grep -v -e '^#[0-9].*\(NEW\|REDUCE\|pulse\)'
  status=${PIPESTATUS[0]}
  set -e
  if ((status != 0)); then
    echo "fuzz: $target FAILED (exit $status); inputs in $findings" >&2
    exit "$status"
  fi
  echo "fuzz: $target passed in $((SECONDS - start)) s"
done
