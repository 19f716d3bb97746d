#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The value table on a real X server: no window of it until Ctrl+T asks for it,
# then one that names the main window as its owner (WM_TRANSIENT_FOR), so that
# a window manager keeps it above the main window.
# Usage: valuetable_owner.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/xserver.sh"

start_xvfb 24
start_program "$1"
main=$(main_window) || fail "the main window did not map: $(cat "$work/program.log")"
[ -n "$main" ] || fail "the main window did not map"
early=$(xdotool search --name '^Wertetabelle$' 2>/dev/null)
[ -z "$early" ] || fail "a value table window exists before it was asked for"

xdotool windowfocus --sync "$main" || fail "the main window takes no focus"
xdotool key ctrl+t
table=$(timeout 10 xdotool search --sync --onlyvisible --name '^Wertetabelle$' | head -n1)
[ -n "$table" ] || fail "Ctrl+T showed no value table"
owner=$(xprop -id "$table" WM_TRANSIENT_FOR) || fail "xprop failed"
# WM_TRANSIENT_FOR(WINDOW): window id # 0x400006
shown=$(sed -n 's/^WM_TRANSIENT_FOR(WINDOW): window id # \(0x[0-9a-f]*\)$/\1/p' <<<"$owner")
[ -n "$shown" ] && [ $((shown)) -eq "$main" ] ||
    fail "the value table's owner is \"$owner\", not the main window $(printf '0x%x' "$main")"
end_program
echo "the value table belongs to the main window $(printf '0x%x' "$main")"
