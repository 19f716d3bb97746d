#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a real window manager (openbox on a fresh
# Xvfb), opens every window with its function key and checks its frame:
# what the window asks for (_MOTIF_WM_HINTS), what openbox then allows
# (_NET_WM_ALLOWED_ACTIONS), and what happens when the window manager is asked
# to maximise or minimise it. No window can be resized or maximised; the main
# window can be minimised; a dialog asks for the close button only. A modeless
# dialog that openbox minimises all the same is back at once, where it was; a
# modal one openbox minimises together with the main window, as it does when the
# main window is minimised: then both stay minimised (no window bounces back) and
# come back together, where they were, when the main window is shown again.
# Usage: frames_under_wm.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/xserver.sh"
source "$(dirname "$0")/../support/program_under_wm.sh"
trap program_under_wm_cleanup EXIT

# Motif function and decoration bits.
readonly func_all=0x1 func_minimize=0x8 func_maximize=0x10 func_close=0x20
readonly decor_all=0x1 decor_minimize=0x20 decor_maximize=0x40

start_program_under_wm "$1"

# Polls a command for up to five seconds.
eventually() {
    local _
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

allowed_actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= *//p' | tr -d ' ' | tr , '\n'; }
wm_state() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: *//p'; }
has_wm_state() { [ "$(wm_state "$1")" = "$2" ]; }
# at_place ID OUTER: the window's outer rectangle is OUTER now.
at_place() { [ "$(outer_of "$1" || true)" = "$2" ]; }
framed() { outer_of "$1" >/dev/null && [ -n "$(allowed_actions "$1")" ]; }

# What the window asks for: Motif functions and decorations, checked bit by bit.
expect_motif_hints() {
    local title=$1 kind=$2 id=$3 hints flags functions decorations
    hints=$(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r flags functions decorations _ <<<"$hints"
    [ -n "$decorations" ] || xserver_fail "\"$title\": no _MOTIF_WM_HINTS"
    ((flags & 0x1 && flags & 0x2)) || xserver_fail "\"$title\": Motif hints without functions or decorations: $hints"
    ((!(functions & func_all) && !(decorations & decor_all))) ||
        xserver_fail "\"$title\": Motif hints ask for everything: $hints"
    ((functions & func_close)) || xserver_fail "\"$title\": no close function: $hints"
    ((!(functions & func_maximize) && !(decorations & decor_maximize))) ||
        xserver_fail "\"$title\": asks for a maximise function or button: $hints"
    if [ "$kind" = main ]; then
        ((functions & func_minimize && decorations & decor_minimize)) ||
            xserver_fail "\"$title\": asks for no minimise function or button: $hints"
    else
        ((!(functions & func_minimize) && !(decorations & decor_minimize))) ||
            xserver_fail "\"$title\": asks for a minimise function or button: $hints"
    fi
}

# What openbox allows: never resizing nor maximising, for the main window minimising.
expect_allowed_actions() {
    local title=$1 kind=$2 id=$3 actions listed forbidden
    actions=$(allowed_actions "$id")
    listed=$(tr '\n' ' ' <<<"$actions")
    for forbidden in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
        if grep -qx "$forbidden" <<<"$actions"; then
            xserver_fail "\"$title\": openbox allows $forbidden: $listed"
        fi
    done
    grep -qx _NET_WM_ACTION_CLOSE <<<"$actions" || xserver_fail "\"$title\": cannot be closed: $listed"
    if [ "$kind" = main ]; then
        grep -qx _NET_WM_ACTION_MINIMIZE <<<"$actions" ||
            xserver_fail "\"$title\": cannot be minimised: $listed"
    fi
    echo "allowed for \"$title\": $listed"
}

# Asked through the window manager and by a double click on the title bar, the
# window keeps its place and size.
expect_not_maximised() {
    local title=$1 id=$2 outer x y w _
    outer=$(outer_of "$id")
    read -r x y w _ <<<"$outer"
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
    xdotool mousemove "$((x + w / 2))" "$((y + 8))" click --repeat 2 --delay 80 1
    sleep 0.5
    [ "$(outer_of "$id")" = "$outer" ] ||
        xserver_fail "\"$title\" changed from $outer to $(outer_of "$id") when maximised"
    if xprop -id "$id" _NET_WM_STATE | grep -q MAXIMIZED; then
        xserver_fail "\"$title\" is maximised: $(xprop -id "$id" _NET_WM_STATE)"
    fi
}

expect_dialog_comes_back() {
    local title=$1 id=$2 outer
    outer=$(outer_of "$id")
    xdotool windowminimize "$id"
    # openbox minimises it first; the dialog then shows itself again.
    sleep 1
    eventually has_wm_state "$id" Normal ||
        xserver_fail "\"$title\" stays minimised (WM_STATE $(wm_state "$id"))"
    eventually at_place "$id" "$outer" ||
        xserver_fail "\"$title\" came back at $(outer_of "$id" || true), not at $outer"
}

expect_modal_goes_with_the_main_window() {
    local title=$1 id=$2 outer main_outer
    outer=$(outer_of "$id")
    main_outer=$(outer_of "$main")
    xdotool windowminimize "$id"
    sleep 1
    has_wm_state "$id" Iconic && has_wm_state "$main" Iconic ||
        xserver_fail "\"$title\" minimised: WM_STATE $(wm_state "$id"), the main window's $(wm_state "$main")"
    xdotool windowactivate "$main" 2>/dev/null || true
    eventually has_wm_state "$id" Normal ||
        xserver_fail "\"$title\" did not come back with the main window (WM_STATE $(wm_state "$id"))"
    eventually has_wm_state "$main" Normal ||
        xserver_fail "the main window did not come back (WM_STATE $(wm_state "$main"))"
    eventually at_place "$id" "$outer" ||
        xserver_fail "\"$title\" came back at $(outer_of "$id" || true), not at $outer"
    eventually at_place "$main" "$main_outer" ||
        xserver_fail "the main window came back at $(outer_of "$main"), not at $main_outer"
}

# check_window TITLE main|modal|modeless
check_window() {
    local title=$1 kind=$2 id
    id=$(window_of "$title")
    eventually framed "$id" || xserver_fail "\"$title\" got no frame from openbox"
    local frame=dialog
    [ "$kind" = main ] && frame=main
    expect_motif_hints "$title" "$frame" "$id"
    expect_allowed_actions "$title" "$frame" "$id"
    expect_not_maximised "$title" "$id"
    case $kind in
    modal) expect_modal_goes_with_the_main_window "$title" "$id" ;;
    modeless) expect_dialog_comes_back "$title" "$id" ;;
    esac
    return 0
}

for modal in "${modal_windows[@]}"; do
    read -r key title <<<"$modal"
    press_in_main "$key"
    check_window "$title" modal
    close_modal "$title"
done

for modeless in "${modeless_windows[@]}"; do
    read -r key title <<<"$modeless"
    press_in_main "$key"
    check_window "$title" modeless
done

check_window '^Kurvato v0\.9b' main
xdotool windowminimize "$main"
eventually has_wm_state "$main" Iconic || xserver_fail "the main window cannot be minimised"
