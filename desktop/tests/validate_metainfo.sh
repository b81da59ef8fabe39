#!/usr/bin/env bash
# The AppStream metainfo validates with no error, warning or info (pedantic
# hints may stay). Usage: validate_metainfo.sh FILE.metainfo.xml
source "$(dirname "$0")/common.sh"
require appstreamcli

output=$(appstreamcli validate --no-net "$1" 2>&1) || fail "appstreamcli validate failed: $output"
echo "$output"
if grep -E '^[EWI]: ' <<<"$output"; then
    fail "appstreamcli validate reports the issues above"
fi
