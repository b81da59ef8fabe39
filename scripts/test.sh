#!/usr/bin/env bash
# Installs what is missing, builds Sorabana and runs every test, headless.
# With SORABANA_SANITIZE=1 it builds and runs the suite with AddressSanitizer
# and UndefinedBehaviorSanitizer in a separate build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

if [[ "${SORABANA_SANITIZE:-0}" == 1 ]]; then
    build="$root/build-sanitize"
    BUILD_TYPE=Debug "$root/scripts/build.sh" "$build" -DSORABANA_SANITIZE=ON
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    build="$root/build"
    "$root/scripts/build.sh" "$build"
fi

# GUI tests draw on Qt's offscreen platform; no display is needed.
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j2
