# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a real X server: a fresh Xvfb on a display it
# picks itself, optionally Debian's openbox as the window manager, and both
# ended when the sourcing script exits. Sets DISPLAY and QT_QPA_PLATFORM=xcb.

xserver_work=$(mktemp -d)
xserver_pids=()

xserver_cleanup() {
    local pid
    for pid in "${xserver_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${xserver_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$xserver_work"
}

xserver_fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# start_xvfb [DEPTH [SIZE]]: a screen of DEPTH bits (24 unless given) and SIZE
# (1024x768 unless given). Xvfb writes its display number to the descriptor once
# it accepts clients.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${2:-1024x768}x${1:-24}" -nolisten tcp \
        3>"$xserver_work/display" 2>"$xserver_work/xvfb.log" &
    xserver_pids+=($!)
    local _
    for _ in $(seq 100); do
        [ -s "$xserver_work/display" ] && break
        kill -0 "${xserver_pids[-1]}" 2>/dev/null ||
            xserver_fail "Xvfb did not start: $(cat "$xserver_work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$xserver_work/display" ] || xserver_fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$xserver_work/display")"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$xserver_work"
}

# The window manager is ready once it names itself on the root window.
start_openbox() {
    openbox --config-file /etc/xdg/openbox/rc.xml >"$xserver_work/openbox.log" 2>&1 &
    xserver_pids+=($!)
    local _
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    xserver_fail "openbox did not start: $(cat "$xserver_work/openbox.log")"
}
