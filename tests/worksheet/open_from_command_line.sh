#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `kurvato FILE.kurvato` on a fresh X server under openbox: the worksheet window
# maps with the file's name in its title beside the main window, centred on the
# screen by its outer size, frame included; a file that is no sheet leaves
# the program running with its main window and a message, and a second file or
# one of another type is refused on the command line.
# Usage: open_from_command_line.sh PATH-TO-PROGRAM PATH-TO-SHEET
set -euo pipefail

source "$(dirname "$0")/../support/xserver.sh"
source "$(dirname "$0")/../support/program_under_wm.sh"

program=$1
sheet=$2
program_pid=

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    xserver_cleanup
}
trap cleanup EXIT

fail() {
    xserver_fail "$*"
}

stop_program() {
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

start_xvfb
start_openbox
read -r screen_width screen_height < <(xwininfo -root | awk '
    /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }')

"$program" "$sheet" >"$xserver_work/program.log" 2>&1 &
program_pid=$!
sheet_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Arbeitsblatt – lesson\.kurvato$' | head -n1) ||
    fail "no window \"Arbeitsblatt – lesson.kurvato\" mapped: $(cat "$xserver_work/program.log")"
centred=
for _ in $(seq 50); do
    if outer=$(outer_of "$sheet_window"); then
        read -r x y w h <<<"$outer"
        if [ "$x" -eq $(((screen_width - w) / 2)) ] && [ "$y" -eq $(((screen_height - h) / 2)) ]; then
            centred=yes
            break
        fi
    fi
    sleep 0.1
done
[ -n "$centred" ] || fail "the sheet window is not centred: outer ${w:-?}x${h:-?} at ${x:-?},${y:-?}"
echo "worksheet: the window is centred, outer ${w}x${h} at ${x},${y}"
timeout 10 xdotool search --sync --onlyvisible --name '^Kurvato v0\.9b' >/dev/null ||
    fail "the main window is not shown beside the sheet"
echo "worksheet: $sheet opened from the command line"
stop_program

broken="$xserver_work/kaputt.kurvato"
printf 'kein Arbeitsblatt' >"$broken"
"$program" "$broken" >"$xserver_work/broken.log" 2>&1 &
program_pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Arbeitsblatt$' >/dev/null ||
    fail "no empty sheet window for a broken file"
# The main window and the message box both carry the program's title.
for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --name '^Kurvato v0\.9b' | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --name '^Kurvato v0\.9b' | wc -l)" -ge 2 ] ||
    fail "no message about the broken file"
kill -0 "$program_pid" || fail "the program ended at a broken file"
echo "worksheet: a broken file is said and the program goes on"
stop_program

status=0
"$program" "$sheet" zwei.kurvato >"$xserver_work/two.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "two files: exit status $status"
grep -q 'Unerwartetes Argument „zwei.kurvato“' "$xserver_work/two.log" || fail "two files: $(cat "$xserver_work/two.log")"
echo "worksheet: a second file is refused"
