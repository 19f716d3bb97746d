# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests: the shared fresh Xvfb (tests/support/xserver.sh, whose
# scratch folder is $work here), and the program started on it; all of it ended on exit.
source "$(dirname "${BASH_SOURCE[0]}")/../support/xserver.sh"
work=$xserver_work
program_pid=

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    xserver_cleanup
}
trap cleanup EXIT

fail() {
    xserver_fail "$@"
}

# start_program PROGRAM [ARGUMENT...]: starts it in the background, output to $work/program.log.
start_program() {
    "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
}

# main_window: waits until the main window maps and prints its id.
main_window() {
    timeout 20 xdotool search --sync --onlyvisible --name '^Kurvato v0\.9b' | head -n1
}

# end_program: ends the program and waits for it.
end_program() {
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=
}
