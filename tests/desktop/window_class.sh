#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The running main window's class (WM_CLASS) is the StartupWMClass of the installed
# desktop entry, so that a dock ties the window to its launcher.
# Usage: window_class.sh PROGRAM BUILD-DIR
set -uo pipefail
. "$(dirname "$0")/xserver.sh"

program=$1
build=$2
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null || fail "install failed"
entry="$work/stage/usr/share/applications/com.example.Kurvato.desktop"
[ -f "$entry" ] || fail "no desktop entry installed as $entry"
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || fail "the desktop entry has no StartupWMClass"

start_xvfb 24
start_program "$program"
window=$(main_window) || fail "the main window did not map: $(cat "$work/program.log")"
[ -n "$window" ] || fail "the main window did not map"
class=$(xprop -id "$window" WM_CLASS) || fail "xprop failed"
# WM_CLASS(STRING) = "instance", "class"
shown=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p' <<<"$class")
[ "$shown" = "$wanted" ] ||
    fail "the window's class is \"$shown\" ($class), the desktop entry's StartupWMClass \"$wanted\""
end_program
echo "window class: \"$shown\", as the desktop entry says"
