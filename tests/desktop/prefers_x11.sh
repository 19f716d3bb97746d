#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In a Wayland session that offers X11 too (XWayland; here a weston and an Xvfb side by
# side), the program opens its window on X11; QT_QPA_PLATFORM=wayland still takes it to
# the compositor. Skips (77) where weston is missing.
# Usage: prefers_x11.sh PROGRAM
set -uo pipefail
command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
. "$(dirname "$0")/xserver.sh"

start_xvfb
unset QT_QPA_PLATFORM
runtime=$(mktemp -d "$work/runtime.XXXXXX")
chmod 0700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=kurvato-test --idle-time=0 \
    --log="$runtime/weston.log" >/dev/null 2>&1 &
xserver_pids+=($!)
for _ in $(seq 100); do
    [ -S "$runtime/kurvato-test" ] && break
    sleep 0.1
done
[ -S "$runtime/kurvato-test" ] || fail "weston made no socket: $(cat "$runtime/weston.log")"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kurvato-test XDG_SESSION_TYPE=wayland

start_program "$1"
[ -n "$(main_window)" ] || fail "no window on X11 in a Wayland session: $(cat "$work/program.log")"
end_program

# Asked for by name, the compositor gets it: no window on X11 then, and it runs on.
QT_QPA_PLATFORM=wayland start_program "$1"
sleep 2
kill -0 "$program_pid" 2>/dev/null || fail "on Wayland by name, the program ended: $(cat "$work/program.log")"
windows=$(xdotool search --name 'Kurvato' 2>/dev/null | wc -l)
[ "$windows" -eq 0 ] || fail "with QT_QPA_PLATFORM=wayland, $windows windows on X11"
end_program
echo "prefers X11: on Xvfb in a Wayland session, on weston when asked by name"
