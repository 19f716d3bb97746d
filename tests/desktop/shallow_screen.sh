#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a screen of 8 bits colour depth, and where the platform has no screen at all, the
# program refuses to start: one German line on standard error, exit status 1, no crash
# and no window.
# Usage: shallow_screen.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/xserver.sh"

start_xvfb 8
timeout 30 "$1" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "exit status $status, expected 1: $(cat "$work/err")"
grep -qx 'kurvato: Der Bildschirm zeigt nur 8 Bit Farbtiefe; Kurvato braucht mindestens 16 Bit.' \
    "$work/err" || fail "no German line about the colour depth: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "unexpected output: $(cat "$work/out")"
windows=$(xdotool search --name 'Kurvato' 2>/dev/null | wc -l)
[ "$windows" -eq 0 ] || fail "$windows windows left behind"
echo "shallow screen: refused with exit status 1"

# No screen at all: a frame buffer platform without a frame buffer device. The same
# refusal, without a crash and without Qt's own lines.
# Qt's frame buffer platform keeps the input it has set up when it finds no screen, in
# allocations that a sanitizer build would report as leaks of the program's.
fbdev=$(mktemp -u /tmp/kurvato-no-fb.XXXXXX)
timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=linuxfb:fb="$fbdev" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$1" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "without a screen: exit status $status, expected 1: $(cat "$work/err")"
[ "$(cat "$work/err")" = 'kurvato: Die grafische Sitzung hat keinen Bildschirm für Kurvatos Fenster.' ] ||
    fail "without a screen, standard error: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "without a screen, unexpected output: $(cat "$work/out")"
echo "no screen: refused with exit status 1"
