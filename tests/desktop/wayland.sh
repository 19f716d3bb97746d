#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Wayland window tests on a real compositor: weston with its headless back
# end, on a socket of its own in a runtime folder of its own, ended on exit; then the
# program itself there, until the compositor ends under it. Skips (77) where weston or
# Qt's Wayland platform is missing.
# Usage: wayland.sh WAYLAND-TESTS PROGRAM
set -uo pipefail

tests=$1
program=$2
command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
plugin=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)/platforms/libqwayland-generic.so
[ -e "$plugin" ] || { echo "skipped: Qt's Wayland platform ($plugin) is not installed"; exit 77; }

runtime=$(mktemp -d)
chmod 0700 "$runtime"
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
socket=kurvato-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1024 \
    --height=768 --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { echo "weston did not start: $(cat "$runtime/weston.log")" >&2; exit 1; }
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "weston made no socket" >&2; exit 1; }

# The protocol as the program speaks it, to see which toplevel is whose child. Qt's
# Wayland platform leaves protocol objects behind at the end, partly from a plugin
# already unloaded then: a sanitizer build would count them as the tests' leaks.
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$tests" --gtest_filter=-GermanRun.\* \
    2>"$runtime/protocol.log"
status=$?
grep -vE '^\[ *[0-9]+\.[0-9]+\]' "$runtime/protocol.log" >&2
[ "$status" -eq 0 ] || exit "$status"

# Qt's own record of the parent is checked inside; here, that it reached the compositor:
# every secondary window shown (three modal, two modeless) was made a child there.
children=$(grep -cE 'xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@[0-9]+\)' "$runtime/protocol.log")
[ "$children" -ge 5 ] || { echo "only $children toplevels were made children of another" >&2; exit 1; }
if grep -q 'Protocol error' "$runtime/protocol.log"; then
    echo "the Wayland connection broke" >&2
    exit 1
fi
# The compositor ends under the running program, once its window is configured: one
# German line (beside the protocol's), exit status 1.
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" >"$runtime/program.log" 2>&1 &
program_pid=$!
for _ in $(seq 300); do
    grep -qE 'xdg_surface@[0-9]+\.ack_configure' "$runtime/program.log" && break
    sleep 0.1
done
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null
weston_pid=
timeout 20 tail --pid="$program_pid" -f /dev/null || { echo "the program outlived weston" >&2; exit 1; }
wait "$program_pid"
status=$?
said=$(grep -vE '^\[ *[0-9]+\.[0-9]+\]' "$runtime/program.log")
[ "$status" -eq 1 ] || { echo "after weston ended: exit status $status: $said" >&2; exit 1; }
[ "$said" = 'kurvato: Die Verbindung zur grafischen Sitzung ist abgebrochen.' ] ||
    { echo "after weston ended: $said" >&2; exit 1; }

echo "wayland: every window outlasted the maximise requests; $children times a toplevel made a child; the end of the compositor said in German"
