#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a real window manager (openbox on a fresh
# Xvfb), opens every window with its function key and checks that each one
# first appears centred on the screen by its outer size, frame included.
# Usage: centred_under_wm.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/xserver.sh"

program=$1
program_pid=

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    xserver_cleanup
}
trap cleanup EXIT

start_xvfb
start_openbox
read -r screen_width screen_height < <(xwininfo -root | awk '
    /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }')

"$program" >"$xserver_work/program.log" 2>&1 &
program_pid=$!

window_of() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1 ||
        xserver_fail "no window titled \"$1\" mapped"
}

# The outer rectangle: the client's place on the root and the frame extents
# (left, right, top, bottom) that the window manager sets.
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

# The frame settles shortly after the window maps; it must then stay centred.
expect_centred() {
    local title=$1 id outer x y w h want_x want_y _
    id=$(window_of "$title")
    for _ in $(seq 50); do
        if outer=$(outer_of "$id"); then
            read -r x y w h <<<"$outer"
            want_x=$(((screen_width - w) / 2))
            want_y=$(((screen_height - h) / 2))
            [ "$want_x" -lt 0 ] && want_x=0
            [ "$want_y" -lt 0 ] && want_y=0
            if [ "$x" -eq "$want_x" ] && [ "$y" -eq "$want_y" ]; then
                sleep 0.3
                [ "$(outer_of "$id")" = "$outer" ] ||
                    xserver_fail "\"$title\" moved away from the centre: $(outer_of "$id")"
                echo "centred: \"$title\", outer ${w}x${h} at ${x},${y}"
                return 0
            fi
        fi
        sleep 0.1
    done
    xserver_fail "\"$title\": outer ${w:-?}x${h:-?} at ${x:-?},${y:-?}, expected ${want_x:-?},${want_y:-?}"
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

main=$(window_of '^Kurvato v0\.9b')
expect_centred '^Kurvato v0\.9b'

for modal in 'F1 ^Hilfe$' 'F12 ^Info$' 'F10 ^Optionen$'; do
    read -r key title <<<"$modal"
    press_in_main "$key"
    expect_centred "$title"
    close_modal "$title"
done

for modeless in 'F2 ^Andere Funktionen plotten$' 'F3 ^Sinus/Cosinus addieren$' 'F4 ^Polynome$'; do
    read -r key title <<<"$modeless"
    press_in_main "$key"
    expect_centred "$title"
done
