# Shared by the desktop tests: stop with CTest's "skipped" code when a tool
# the check needs is not installed (scripts/install-deps.sh installs them).
set -euo pipefail

require() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
            exit 77
        fi
    done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A temporary folder that goes away with the test.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
