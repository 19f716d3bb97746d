#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a real window manager (openbox on a fresh
# Xvfb), opens every window with its function key and checks that each one
# first appears centred on the screen by its outer size, frame included.
# Usage: centred_under_wm.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/xserver.sh"
source "$(dirname "$0")/../support/program_under_wm.sh"
trap program_under_wm_cleanup EXIT

start_program_under_wm "$1"
read -r screen_width screen_height < <(xwininfo -root | awk '
    /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }')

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

expect_centred '^Kurvato v0\.9b'

for modal in "${modal_windows[@]}"; do
    read -r key title <<<"$modal"
    press_in_main "$key"
    expect_centred "$title"
    close_modal "$title"
done

for modeless in "${modeless_windows[@]}"; do
    read -r key title <<<"$modeless"
    press_in_main "$key"
    expect_centred "$title"
done
