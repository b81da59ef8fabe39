#!/usr/bin/env bash
# `cmake --install` into a temporary prefix puts exactly the expected files
# there, the tree validates as a whole (entry, metainfo, icon), and every
# hicolor icon has the size of its folder.
# Usage: install_test.sh CMAKE BUILD-FOLDER EXPECTED-LIST
source "$(dirname "$0")/common.sh"
require appstreamcli desktop-file-validate
cmake=$1 build=$2 expected=$3

DESTDIR="$scratch/root" "$cmake" --install "$build" --prefix /usr >/dev/null
(cd "$scratch/root/usr" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/installed"
LC_ALL=C sort "$expected" >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/installed" || fail "installed files differ from $expected (- expected, + installed)"
[[ -x $scratch/root/usr/bin/sorabana ]] || fail "usr/bin/sorabana is not executable"

output=$(appstreamcli validate-tree --no-net "$scratch/root" 2>&1) || fail "appstreamcli validate-tree: $output"
if grep -E '^[EWI]: ' <<<"$output"; then
    fail "appstreamcli validate-tree reports the issues above"
fi

# PNG width and height are the big-endian words at bytes 16 and 20.
for icon in "$scratch"/root/usr/share/icons/hicolor/*x*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{printf "%dx%d", $3*256+$4, $7*256+$8}')
    [[ $size == "$folder" ]] || fail "$icon is $size, not $folder"
done
echo "installed: $(wc -l <"$scratch/installed") files as expected; tree and icons valid"
