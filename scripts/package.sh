#!/usr/bin/env bash
# Installs what is missing, builds Sorabana as the package has it (no tests,
# benchmarks or documentation tools; a compiler warning is not an error) in
# build-package/ and makes its Debian package there,
# build-package/sorabana_<version>_amd64.deb. Install it with
#   sudo apt install ./build-package/sorabana_1.15_amd64.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build-package" -DBUILD_TESTING=OFF -DSORABANA_BUILD_BENCH=OFF \
    -DSORABANA_BUILD_DOCS_TOOLS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF
cd "$root/build-package"
cpack -G DEB
