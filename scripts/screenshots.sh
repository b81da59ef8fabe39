#!/usr/bin/env bash
# Takes the screenshots under docs/screenshots/: every window of the suite at
# 200 % (QT_SCALE_FACTOR=2) on a real X server (Xvfb) with a 2732x1536 screen,
# that is 1366x768 at 100 %. Lists anything that spoils a picture at that scale.
# Usage: scripts/screenshots.sh [build-folder] [output-folder] [scale]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/docs/screenshots}"
scale="${3:-2}"
if [[ -z "${SORABANA_SCREENSHOTS_DISPLAY:-}" ]]; then
    width=$((1366 * scale)) height=$((768 * scale))
    SORABANA_SCREENSHOTS_DISPLAY=1 exec xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
        "$0" "$build" "$out" "$scale"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A clean desktop session: no user settings, no theme of the host.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$build/docs/tools/sorabana_screenshots" "$out"
# Smaller files, same pixels, when optipng is installed.
if command -v optipng >/dev/null; then
    optipng -quiet -o2 -strip all "$out"/*.png
fi
