#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts what a desktop gives a screen reader (Xvfb, a session bus, the
# accessibility bus with its registry), listens there, and runs the driver,
# which checks each thing it does against what the listener heard.
# Usage: screenreader_bus.sh DRIVER
set -euo pipefail
source "$(dirname "$0")/../support/xserver.sh"
here=$(cd "$(dirname "$0")" && pwd)
driver=$1
work=$(mktemp -d)
bus_pid=""
launcher_pid=""
listener_pid=""
cleanup() {
    local pid
    for pid in "$listener_pid" "$launcher_pid" "$bus_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    xserver_cleanup
}
trap cleanup EXIT

for need in dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$need" >/dev/null || { echo "SKIP: $need is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is missing"; exit 77; }

start_xvfb
start_openbox
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$work/address" 4>"$work/pid"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/address")
bus_pid=$(head -n1 "$work/pid")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

/usr/bin/python3 "$here/screenreader_listener.py" 90 >"$work/heard" 2>"$work/listener.log" &
listener_pid=$!
for _ in $(seq 200); do
    grep -qx ready "$work/heard" 2>/dev/null && break
    kill -0 "$listener_pid" 2>/dev/null || { cat "$work/listener.log" >&2; exit 1; }
    sleep 0.05
done
grep -qx ready "$work/heard" || { echo "the listener never listened" >&2; exit 1; }

status=0
"$driver" "$work/heard" || status=$?
echo "heard:"
sed 's/^/  /' "$work/heard"
exit "$status"
