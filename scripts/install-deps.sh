#!/usr/bin/env bash
# Installs, as root on Debian 12, whatever Sorabana needs to build, run and
# test that is not on the machine yet. Usage: scripts/install-deps.sh
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
    # run: fonts (Latin, Japanese, emoji) and the desktop's URL opener
    fonts-dejavu-core fonts-ipaexfont-gothic fonts-noto-color-emoji xdg-utils
    # test: a real X server, an RTF reader, a PDF reader, the sanitizer runtimes
    xvfb xauth libreoffice-writer-nogui poppler-utils
    # test: the desktop-entry and AppStream validators, X window inspection
    desktop-file-utils appstream x11-utils
    # test: a private session and accessibility bus, as a screen reader has
    dbus at-spi2-core
    # benchmark: GNU time for peak memory
    time
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [[ $(id -u) -ne 0 ]]; then
        echo "Run as root (or with sudo) to install the packages above." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
