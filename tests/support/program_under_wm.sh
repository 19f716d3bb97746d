# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the real program under openbox on a fresh
# Xvfb: starts both and the program, sets `main` to the main window's id and
# provides the steps that open and close its windows. The program ends with
# the sourcing script. Needs xserver.sh sourced first.

program_pid=

program_under_wm_cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    xserver_cleanup
}

# The id of the mapped window whose title matches the pattern.
window_of() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1 ||
        xserver_fail "no window titled \"$1\" mapped"
}

# The outer rectangle "x y width height": the client's place on the root and
# the frame extents (left, right, top, bottom) that the window manager sets.
outer_of() {
    local id=$1 x y w h extents left right top bottom
    read -r x y w h < <(xwininfo -id "$id" | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

press_in_main() {
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers "$1"
}

close_modal() {
    local title=$1 _
    xdotool windowactivate --sync "$(window_of "$title")" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$title" >/dev/null || return 0
        sleep 0.1
    done
    xserver_fail "\"$title\" did not close"
}

# The modal windows are opened, checked by the caller and closed again; the
# modeless ones stay open. Each line: function key and title pattern.
modal_windows=('F1 ^Hilfe$' 'F12 ^Info$' 'F10 ^Optionen$')
modeless_windows=('F2 ^Andere Funktionen plotten$' 'F3 ^Sinus/Cosinus addieren$' 'F4 ^Polynome$')

start_program_under_wm() {
    start_xvfb
    start_openbox
    "$1" >"$xserver_work/program.log" 2>&1 &
    program_pid=$!
    main=$(window_of '^Kurvato v0\.9b')
}
