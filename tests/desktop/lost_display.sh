#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server ends under the running program: it says so in one German line on
# standard error, nothing of Qt's, and ends with exit status 1.
# Usage: lost_display.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/xserver.sh"

start_xvfb
start_program "$1"
[ -n "$(main_window)" ] || fail "no main window: $(cat "$work/program.log")"
kill "${xserver_pids[0]}"
wait "${xserver_pids[0]}" 2>/dev/null
timeout 20 tail --pid="$program_pid" -f /dev/null || fail "the program outlived its X server"
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 1 ] || fail "exit status $status, expected 1: $(cat "$work/program.log")"
[ "$(cat "$work/program.log")" = 'kurvato: Die Verbindung zur grafischen Sitzung ist abgebrochen.' ] ||
    fail "standard output and error: $(cat "$work/program.log")"
echo "lost display: one German line, exit status 1"
