# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after xserver.sh by the tests that listen as a screen reader does: a
# session bus, the accessibility bus with its registry, and a pyatspi listener
# there, all ended when the sourcing script exits. Skips the test (77) where a
# part is missing. What the listener hears goes to "$a11y_work/heard".

a11y_work=$(mktemp -d)
a11y_pids=()

a11y_cleanup() {
    local i
    for ((i = ${#a11y_pids[@]} - 1; i >= 0; i--)); do kill "${a11y_pids[i]}" 2>/dev/null || true; done
    rm -rf "$a11y_work"
    xserver_cleanup
}
trap a11y_cleanup EXIT

for need in dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$need" >/dev/null || { echo "SKIP: $need is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is missing"; exit 77; }

# The buses, and Qt told to speak on them.
start_accessibility_bus() {
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$a11y_work/address" 4>"$a11y_work/pid"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$a11y_work/address")
    a11y_pids+=("$(head -n1 "$a11y_work/pid")")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$a11y_work/launcher.log" 2>&1 &
    a11y_pids+=($!)
    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
}

# start_listener SCRIPT SECONDS: the listener for SECONDS at most; returns once
# it says it listens.
start_listener() {
    /usr/bin/python3 "$1" "$2" >"$a11y_work/heard" 2>"$a11y_work/listener.log" &
    local listener=$!
    a11y_pids+=("$listener")
    local _
    for _ in $(seq 200); do
        grep -qx ready "$a11y_work/heard" 2>/dev/null && return 0
        kill -0 "$listener" 2>/dev/null || { cat "$a11y_work/listener.log" >&2; exit 1; }
        sleep 0.05
    done
    echo "the listener never listened" >&2
    exit 1
}
