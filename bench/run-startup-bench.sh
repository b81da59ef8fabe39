#!/usr/bin/env bash
# Times Sorabana's start-up against a bare Qt window, alternating runs, under
# a real X server (Xvfb). Prints the median wall time and peak RSS of each
# and their ratios. Usage: bench/run-startup-bench.sh [build-folder] [runs]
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
    """Wall time (s) and peak resident memory (KiB) of one run."""
    start = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} failed")
    return elapsed, usage.ru_maxrss

run(sorabana)  # the first start stores the reminder date
results = {bare: [], sorabana: []}
for _ in range(runs):
    for program in (bare, sorabana):
        results[program].append(run(program))

def medians(rows):
    return statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows)

bare_t, bare_m = medians(results[bare])
sora_t, sora_m = medians(results[sorabana])
print(f"runs each   : {runs} (alternating, Xvfb 1920x1080)")
print(f"bare window : {bare_t*1000:7.1f} ms  {bare_m/1024:6.1f} MiB peak RSS (medians)")
print(f"sorabana    : {sora_t*1000:7.1f} ms  {sora_m/1024:6.1f} MiB peak RSS (medians)")
print(f"ratio       : {sora_t/bare_t:7.2f} x time   {sora_m/bare_m:5.2f} x memory   (goal 1.50 x, 1.35 x)")
PY
