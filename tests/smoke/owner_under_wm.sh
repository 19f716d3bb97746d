#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Which window each secondary window belongs to, under a real window manager
# (openbox on a fresh Xvfb), and what that does to the stacking when the main
# window is activated: a modal window is transient for the main window and stays
# above it, is minimised with it and comes back with it; a modeless dialog belongs
# to the program's window group, the main window can come over it, and its
# function key brings it to the front again. The value table opens beside the main
# window, over none of it.
# Usage: owner_under_wm.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/xserver.sh"
source "$(dirname "$0")/../support/program_under_wm.sh"
trap program_under_wm_cleanup EXIT

start_program_under_wm "$1"

transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # *//p'; }

# The managed windows from the bottom to the top, one decimal id a line.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*window id # *//p' | tr -d ' ' |
        tr , '\n' | while read -r id; do printf '%d\n' "$id"; done
}

# above LOWER UPPER: true when UPPER is stacked above LOWER.
above() {
    local order lower upper
    order=$(stacking)
    lower=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
    upper=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
    [ -n "$lower" ] && [ -n "$upper" ] && [ "$upper" -gt "$lower" ]
}

eventually() {
    local _
    for _ in $(seq 30); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The window's ICCCM state: Normal, Iconic or Withdrawn.
state_of() {
    xprop -id "$1" WM_STATE | sed -n 's/.*window state: *//p'
}

both_in_state() {
    [ "$(state_of "$2")" = "$1" ] && [ "$(state_of "$3")" = "$1" ]
}

# The window manager is asked to activate the main window, as a click on it does.
activate_main() {
    xdotool windowactivate "$main" 2>/dev/null || true
    sleep 0.5
}

main_hex=$(printf '0x%x' "$main")
for modal in "${modal_windows[@]}"; do
    read -r key title <<<"$modal"
    press_in_main "$key"
    id=$(window_of "$title")
    [ "$(transient_for "$id")" = "$main_hex" ] ||
        xserver_fail "\"$title\" is transient for \"$(transient_for "$id")\", not for the main window $main_hex"
    activate_main
    above "$main" "$id" || xserver_fail "\"$title\" went below the main window: $(stacking | tr '\n' ' ')"
    xdotool windowminimize "$main"
    eventually both_in_state Iconic "$main" "$id" ||
        xserver_fail "main window minimised over \"$title\": $(state_of "$main"), \"$title\" $(state_of "$id")"
    sleep 0.5
    both_in_state Iconic "$main" "$id" ||
        xserver_fail "minimised over \"$title\", came back: $(state_of "$main"), \"$title\" $(state_of "$id")"
    activate_main
    eventually both_in_state Normal "$main" "$id" ||
        xserver_fail "main window shown again: $(state_of "$main"), \"$title\" $(state_of "$id")"
    echo "modal \"$title\": transient for the main window, stays above it, minimised and shown with it"
    close_modal "$title"
done

press_in_main ctrl+t
table=$(window_of '^Wertetabelle$')
eventually outer_of "$table" >/dev/null || xserver_fail "the value table has no frame"
sleep 0.5
read -r mx my mw mh < <(outer_of "$main")
read -r tx ty tw th < <(outer_of "$table")
[ "$tx" -ge $((mx + mw)) ] || [ $((tx + tw)) -le "$mx" ] ||
    xserver_fail "the value table ($tx,$ty ${tw}x$th) covers the main window ($mx,$my ${mw}x$mh)"
[ "$ty" -eq "$my" ] || xserver_fail "the value table's top $ty is not the main window's $my"
echo "value table beside the main window: $tx,$ty ${tw}x$th next to $mx,$my ${mw}x$mh"
close_modal '^Wertetabelle$'

for modeless in "${modeless_windows[@]}"; do
    read -r key title <<<"$modeless"
    press_in_main "$key"
    id=$(window_of "$title")
    eventually above "$main" "$id" || xserver_fail "\"$title\" did not come to the front"
    owner=$(transient_for "$id")
    [ "$owner" != "$main_hex" ] || xserver_fail "modeless \"$title\" is transient for the main window"
    activate_main
    eventually above "$id" "$main" || xserver_fail "the main window cannot come over \"$title\""
    press_in_main "$key"
    eventually above "$main" "$id" || xserver_fail "\"$title\" is not brought to the front again"
    echo "modeless \"$title\": in the program's group ($owner), main window can cover it, $key raises it"
done
