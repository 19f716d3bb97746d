#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --scale N shows the whole program N times as large, and the drawing sharp: after
# "&Berechnen" the surface at scale N is the surface at scale 1 with every pixel an exact
# N x N block.
# Usage: scale.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/xserver.sh"

program=$1
start_xvfb 24 1600x1400

# shoot SCALE: the main window at SCALE after "&Berechnen", as $work/window-SCALE.png;
# prints the window's width and height.
shoot() {
    start_program "$program" --scale "$1"
    local window
    window=$(main_window)
    [ -n "$window" ] || fail "at --scale $1 the main window did not map: $(cat "$work/program.log")"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+b
    sleep 1
    import -window "$window" "$work/window-$1.png" || fail "import failed"
    end_program
    identify -format '%w %h' "$work/window-$1.png"
}

read -r width1 height1 < <(shoot 1)
# The client area is 522 x 434 below the menu bar; the surface's top-left pixel lies at
# (30, 30) in it.
menu1=$((height1 - 434))
[ "$width1" -eq 522 ] && [ "$menu1" -gt 0 ] || fail "at scale 1 the window is ${width1} x ${height1}"
convert "$work/window-1.png" -crop "301x301+30+$((30 + menu1))" +repage "$work/surface-1.png"
colours=$(convert "$work/surface-1.png" -format '%k' info:)
[ "$colours" -ge 2 ] || fail "at scale 1 the surface shows $colours colour: nothing was drawn"

for scale in 2 3; do
    read -r width height < <(shoot "$scale")
    [ "$width" -eq $((scale * 522)) ] && [ "$height" -eq $((scale * height1)) ] ||
        fail "at --scale $scale the window is ${width} x ${height}, expected $((scale * 522)) x $((scale * height1))"
    size=$((scale * 301))
    convert "$work/window-$scale.png" -crop "${size}x${size}+$((scale * 30))+$((scale * (30 + menu1)))" \
        +repage "$work/surface-$scale.png"
    convert "$work/surface-1.png" -sample "${size}x${size}" "$work/blocks-$scale.png"
    differing=$(compare -metric AE "$work/surface-$scale.png" "$work/blocks-$scale.png" null: 2>&1)
    [ "$differing" = 0 ] ||
        fail "at --scale $scale, $differing pixels of the surface differ from exact $scale x $scale blocks"
    echo "scale: at --scale $scale the window is ${width} x ${height}, the surface exact ${scale} x ${scale} blocks"
done
