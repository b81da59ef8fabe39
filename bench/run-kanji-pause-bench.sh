#!/usr/bin/env bash
# Processor time used during the kanji draw's three-second pause, under a
# real X server (Xvfb). Usage: bench/run-kanji-pause-bench.sh [build-folder] [draws]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
draws="${2:-5}"
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$build" "$draws"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$build/bench/kanji_pause_bench" "$draws"
