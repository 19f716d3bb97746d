# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests: a scratch folder, a fresh Xvfb of a given colour depth on
# a display it picks itself, and the program started on it; all of it ended on exit.
work=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# start_xvfb DEPTH [SIZE]: exports DISPLAY of a screen of DEPTH bits (1280x1024 unless given).
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work"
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
