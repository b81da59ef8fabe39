#!/usr/bin/env bash
# Installs what is missing, builds Sorabana and makes its Debian package,
# build/sorabana_<version>_amd64.deb. Install it with
#   sudo apt install ./build/sorabana_1.15_amd64.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
cpack -G DEB
