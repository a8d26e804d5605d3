#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target for RUNS inputs (and at
# most SECONDS seconds each, if given) from a scratch copy of its committed
# seed corpus, as many targets at a time as there are processors. A finding
# fails the script with the target's exit code; its input is saved under
# build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 RUNS [SECONDS]" >&2
  exit 2
fi
runs=$1
seconds=${2:-}

bash scripts/lib/setup.sh
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

findings=build/fuzz/findings
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Target and the longest input worth generating: a text of ParseNumber may
# run to thousands of digits, an order box a few dozen characters, an
# extended value is one separator byte and ten bytes of pattern, an
# operation one byte and two patterns, a clipboard text a few pasted blocks.
# The slowest targets come first, so that the others fill the other lanes.
targets=("clipboard_text_fuzz 1024" "parse_number_fuzz 6000" "extended_ops_fuzz 21"
         "parse_integer_fuzz 64" "format_number_fuzz 11")

# One target: its output (without the progress lines of new corpus units)
# in $scratch/$target.log, its exit status in $scratch/$target.status.
run_target() {
  local target=$1 max_len=$2
  mkdir "$scratch/$target"
  cp fuzz/corpus/"$target"/* "$scratch/$target/"
  local options=(-runs="$runs" -max_len="$max_len" -print_final_stats=1
                 -artifact_prefix="$findings/$target-")
  if [[ -f fuzz/$target.dict ]]; then options+=(-dict="fuzz/$target.dict"); fi
  if [[ -n $seconds ]]; then options+=(-max_total_time="$seconds"); fi
  local start=$SECONDS status
  set +e
  ./build/fuzz/fuzz/"$target" "${options[@]}" "$scratch/$target" 2>&1 \
    | grep -v -e '^#[0-9].*\(NEW\|REDUCE\|pulse\)' >"$scratch/$target.log"
  status=${PIPESTATUS[0]}
  set -e
  echo "fuzz: $target exit $status after $((SECONDS - start)) s" >>"$scratch/$target.log"
  echo "$status" >"$scratch/$target.status"
}

lanes=$(nproc)
echo "fuzz: $runs runs per target${seconds:+, at most $seconds s each}, $lanes at a time"
for entry in "${targets[@]}"; do
  read -r target max_len <<<"$entry"
  while (($(jobs -rp | wc -l) >= lanes)); do wait -n || true; done
  run_target "$target" "$max_len" &
done
wait

failed=0
for entry in "${targets[@]}"; do
  read -r target _ <<<"$entry"
  cat "$scratch/$target.log"
  status=$(cat "$scratch/$target.status")
  if ((status != 0)); then
    echo "fuzz: $target FAILED (exit $status); inputs in $findings" >&2
    failed=$status
  fi
done
exit "$failed"
