#!/usr/bin/env bash
# Reading latency under a real X server (Xvfb): click on "Get My Japanese
# Zodiac" until the result window is painted. Each run is a fresh process,
# so every run gives one first reading; the later ones come from the same
# runs. Prints the median and the 95th percentile of each, wall time and
# the CPU time the program spent (which a busy machine disturbs less).
# Usage: bench/run-latency-bench.sh [build-folder] [runs] [later readings per run]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-30}"
later="${3:-20}"

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$runs" "$later"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

for ((run = 0; run < runs; run++)); do
    "$build/bench/sorabana_latency_bench" "$later" 2>/dev/null
done | python3 -c '
import statistics, sys
times = {"first": [], "later": []}
cpu = {"first": [], "later": []}
for line in sys.stdin:
    kind, wall, used = line.split()
    times[kind].append(float(wall))
    cpu[kind].append(float(used))
def p95(values):
    values = sorted(values)
    return values[min(len(values) - 1, round(0.95 * (len(values) - 1)))]
for kind in ("first", "later"):
    values, used = times[kind], cpu[kind]
    print(f"{kind:5} reading: median {statistics.median(values):6.2f} ms   p95 {p95(values):6.2f} ms wall;"
          f"   median {statistics.median(used):6.2f} ms   p95 {p95(used):6.2f} ms CPU   ({len(values)} readings)")
print("goal: first reading under 16 ms")
'
