#!/usr/bin/env bash
# Times Sorabana's start-up against a bare Qt window, alternating runs, under
# a real X server (Xvfb). Prints the median wall time, CPU time and peak RSS
# of each, the ratio of the medians and the median of the pair-by-pair
# ratios (each Sorabana run against the bare run beside it, which cancels
# out most of the noise of a busy machine).
# Usage: bench/run-startup-bench.sh [build-folder] [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-40}"

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$runs"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A private settings folder, so the update reminder never asks a question.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

python3 - "$build/bench/bare_window_bench" "$build/bench/sorabana_startup_bench" "$runs" <<'PY'
import os, statistics, subprocess, sys, time

bare, sorabana, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def run(program):
    """Wall time (s), CPU time (s) and peak resident memory (KiB) of one run."""
    start = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} failed")
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss

run(sorabana)  # the first start stores the reminder date
pairs = []
for _ in range(runs):
    pairs.append((run(bare), run(sorabana)))

median = statistics.median
def column(side, measure):
    return [pair[side][measure] for pair in pairs]
def pairwise(measure):
    return median(pair[1][measure] / pair[0][measure] for pair in pairs)

bare_t, bare_c, bare_m = (median(column(0, m)) for m in range(3))
sora_t, sora_c, sora_m = (median(column(1, m)) for m in range(3))
print(f"runs each          : {runs} (alternating, Xvfb 1920x1080)")
print(f"bare window        : {bare_t*1000:7.1f} ms wall  {bare_c*1000:6.1f} ms CPU  {bare_m/1024:6.1f} MiB peak RSS (medians)")
print(f"sorabana           : {sora_t*1000:7.1f} ms wall  {sora_c*1000:6.1f} ms CPU  {sora_m/1024:6.1f} MiB peak RSS (medians)")
print(f"ratio of medians   : {sora_t/bare_t:7.2f} x wall {sora_c/bare_c:8.2f} x CPU {sora_m/bare_m:7.2f} x memory")
print(f"median of pair ratios: {pairwise(0):5.2f} x wall {pairwise(1):8.2f} x CPU {pairwise(2):7.2f} x memory   (goal 1.30 x wall, 1.20 x memory)")
PY
