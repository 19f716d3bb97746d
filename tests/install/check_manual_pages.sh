#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each manual page given is clean under mandoc's strictest lint (style messages
# included: over-long lines, a date it cannot read) and names the program's version.
# Usage: check_manual_pages.sh VERSION PAGE...
set -uo pipefail
version=$1
shift
status=0
for page in "$@"; do
    messages=$(mandoc -T lint -W style "$page" 2>&1)
    if [ -n "$messages" ]; then
        echo "$page is not lint-clean:" >&2
        echo "$messages" >&2
        status=1
    fi
    grep -q "^\.TH KURVATO 1 [0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\} \"Kurvato $version\"" "$page" || {
        echo "$page: its title line does not carry an ISO date and version $version" >&2
        status=1
    }
done
exit $status
