#!/usr/bin/env bash
# The benchmarks, after installing what they need (bench/README.md has the
# figures):
#   bash scripts/bench.sh [engine] [ARGS...]  the engine benchmark (below)
#   bash scripts/bench.sh startup [RUNS]      the desktop window's start-up
#                                             against the Qt floor
#   bash scripts/bench.sh instructions        start-up in counted instructions
#   bash scripts/bench.sh web [RUNS]          the web window's start-up, size
#                                             and click to result
# The engine benchmark builds the benchmark preset, runs once and prints the
# speed ratios against glibc and the x87 unit measured in that run. Each case
# runs ten times, interleaved in random order, and its fastest repetition
# counts: on a shared machine the others measure the neighbours as well.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-engine} in
  startup) shift; bash scripts/lib/setup.sh; exec bash bench/startup/startup.sh "$@" ;;
  instructions) shift; bash scripts/lib/setup.sh; exec bash bench/startup/instructions.sh "$@" ;;
  web) shift; bash scripts/web.sh --build-only; exec node bench/web/bench.mjs "$@" ;;
  engine) [[ $# -eq 0 ]] || shift ;;
esac
bash scripts/lib/setup.sh

cmake --preset bench
cmake --build --preset bench --target engine_bench -j 2

json=$(mktemp)
trap 'rm -f "$json"' EXIT
./build/bench/bench/engine_bench --benchmark_format=console \
  --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json "$@"

python3 - "$json" <<'PY'
import json, sys

runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type", "iteration") != "iteration":
        continue
    name = b.get("run_name", b["name"])
    if name not in runs or b["cpu_time"] < runs[name]["cpu_time"]:
        runs[name] = b

def per_call(name):
    b = runs[name]
    calls = b["items_per_second"] * b["cpu_time"] / {"ns": 1e9, "us": 1e6, "ms": 1e3}[b["time_unit"]]
    return b["cpu_time"] / calls

print()
for engine, libc, goal in (("BM_ParseNumber", "BM_strtold", 4.5), ("BM_FormatNumber", "BM_snprintf", 15)):
    ratio = runs[libc]["cpu_time"] / runs[engine]["cpu_time"]
    verdict = "meets" if ratio >= goal else "MISSES"
    print(f"{libc[3:]}/{engine[3:]}: {ratio:.2f} ({per_call(libc):.1f} ns vs {per_call(engine):.1f} ns per call; "
          f"goal {goal}: {verdict})")
for name in ("BM_Det4", "BM_Inverse4"):
    line = f"{name[3:]}: {runs[name]['cpu_time']:.1f} {runs[name]['time_unit']} per call"
    x87 = runs.get(name + "_x87")
    if x87 is not None:
        ratio = runs[name]["cpu_time"] / x87["cpu_time"]
        verdict = "meets" if ratio <= 2 else "MISSES"
        line += f", {ratio:.2f} times the x87 version ({x87['cpu_time']:.1f} {x87['time_unit']}; goal at most 2: {verdict})"
    print(line)
for name, b in runs.items():
    if "allocs_per_iter" in b:
        print(f"{name[3:]}: {b['allocs_per_iter']:g} allocations per iteration")
PY
