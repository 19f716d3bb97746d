#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a fresh X server, waits until its main window
# maps, opens a modeless dialog with F2, ends the program with "&Beenden" from
# the menu (Alt+P, B) and checks that it exits cleanly.
# Usage: start_and_end.sh PATH-TO-PROGRAM
set -euo pipefail

source "$(dirname "$0")/../support/xserver.sh"

program=$1
title='^Kurvato v0\.9b'
program_pid=

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    xserver_cleanup
}
trap cleanup EXIT

fail() {
    xserver_fail "$*"
}

start_xvfb

"$program" >"$xserver_work/program.log" 2>&1 &
program_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n1) ||
    fail "no window titled \"Kurvato v0.9b ...\" mapped"
echo "smoke: main window $window is \"$(xdotool getwindowname "$window")\""

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers F2
timeout 10 xdotool search --sync --onlyvisible --name '^Andere Funktionen plotten$' >/dev/null ||
    fail "F2 did not open \"Andere Funktionen plotten\""

# The menu opens asynchronously; should "b" arrive before it, the next round
# opens it again.
for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$window" 2>/dev/null || break
    xdotool key --clearmodifiers alt+p
    sleep 0.3
    xdotool key --clearmodifiers b
    for _ in $(seq 20); do
        kill -0 "$program_pid" 2>/dev/null || break 2
        sleep 0.1
    done
done
kill -0 "$program_pid" 2>/dev/null && fail "the program is still running after \"&Beenden\""
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program exited with $status: $(cat "$xserver_work/program.log")"
echo "smoke: the program ended with exit status 0"
