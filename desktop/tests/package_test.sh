#!/usr/bin/env bash
# The Debian package: its control data names the libraries the program links
# (computed from the binary), the fonts Japanese and Latin text need and the
# web-page opener, and recommends a colour-emoji font; it holds exactly the
# installed files, with a stripped program; and apt can resolve it on this
# machine.
# Usage: package_test.sh CPACK BUILD-FOLDER EXPECTED-LIST
source "$(dirname "$0")/common.sh"
require dpkg-deb dpkg-shlibdeps readelf apt-get
cpack=$1 build=$2 expected=$3

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/sorabana_*.deb)
[[ $(basename "$deb") == "sorabana_1.15_$(dpkg --print-architecture).deb" ]] || fail "unexpected file $deb"
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == sorabana ]] || fail "Package: $(field Package)"
[[ $(field Version) == 1.15 ]] || fail "Version: $(field Version)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ $(field Description) == "Japanese zodiac, blood-type and kanji readings"$'\n'* ]] \
    || fail "Description lacks its summary line or long description"

# Each dependency, as one comma-separated entry (version constraints aside).
depends=$(field Depends | tr ',' '\n' | sed -E 's/^ +//; s/ *\([^)]*\)//g')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
              fonts-dejavu-core "fonts-ipaexfont-gothic | fonts-japanese-gothic" xdg-utils; do
    grep -qxF "$needed" <<<"$depends" || fail "Depends lacks \"$needed\": $(field Depends)"
done
# Emoji in a name need a colour-emoji font; the program runs without one.
[[ $(field Recommends) == *fonts-noto-color-emoji* ]] || fail "Recommends lacks fonts-noto-color-emoji: $(field Recommends)"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort >"$scratch/packed"
LC_ALL=C sort "$expected" >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/packed" || fail "package contents differ from $expected (- expected, + packed)"

dpkg-deb -x "$deb" "$scratch/unpacked"
sections=$(readelf -S "$scratch/unpacked/usr/bin/sorabana")
[[ $sections != *.debug_* ]] || fail "usr/bin/sorabana is not stripped"

# Every dependency is a package apt knows (installed or in the archive).
apt-get install --simulate --no-install-recommends "$deb" >"$scratch/apt" 2>&1 \
    || { cat "$scratch/apt"; fail "apt cannot install the package"; }
grep -q '^Inst sorabana ' "$scratch/apt" || { cat "$scratch/apt"; fail "apt would not install sorabana"; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
