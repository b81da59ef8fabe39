#!/usr/bin/env bash
# Redraws every picture and icon under assets/ and rewrites assets/assets.qrc.
# The PNG files are kept in the repository, so normal builds never need this
# script or its fonts; run it after changing tools/drawpictures.cpp.
#
#   assets/tools/make-pictures.sh            (build folder: build-pictures)
#   SORABANA_PICTURES_BUILD=/tmp/b assets/tools/make-pictures.sh
set -euo pipefail

tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="$(dirname "$tools")"
root="$(dirname "$assets")"
build="${SORABANA_PICTURES_BUILD:-$root/build-pictures}"

# The fonts the drawings are made from (see assets/README.md), and Qt SVG
# for the scalable icon.
fonts=(fonts-dejavu-core fonts-dejavu-extra fonts-ipaexfont-mincho fonts-ipaexfont-gothic qt6-svg-dev)
missing=()
for package in "${fonts[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    sudo=()
    if ((EUID != 0)); then sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$tools" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target sorabana_drawpictures -j2
QT_QPA_PLATFORM=offscreen "$build/sorabana_drawpictures" "$assets"
echo "Pictures written under $assets"
