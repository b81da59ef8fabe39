#!/usr/bin/env bash
# The menu entry passes desktop-file-validate without a single remark.
# Usage: validate_entry.sh FILE.desktop
source "$(dirname "$0")/common.sh"
require desktop-file-validate

output=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate failed: $output"
[[ -z $output ]] || fail "desktop-file-validate remarks: $output"
echo "desktop-file-validate: no remarks on $(basename "$1")"
