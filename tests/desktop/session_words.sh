#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program says about its session is German, whole and true: a Qt platform
# that does not exist and a Wayland session without Qt's Wayland platform are named as
# such (not as a session it cannot reach), and Qt's English warnings about the folder
# for run-time files (XDG_RUNTIME_DIR unset, of wrong rights, someone else's, no
# folder, impossible to make) come as German lines.
# Usage: session_words.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/xserver.sh"
program=$1
failures=0

expect_said() {
    local case=$1 expected=$2 said=$3
    if [ "$said" != "$expected" ]; then
        echo "$case: said \"$said\", expected \"$expected\"" >&2
        failures=$((failures + 1))
    fi
}

out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=foo "$program" 2>&1)
[ $? -eq 1 ] || fail "with QT_QPA_PLATFORM=foo: not exit status 1: $out"
[[ "$out" =~ ^'kurvato: QT_QPA_PLATFORM nennt die Qt-Plattform „foo“, die es hier nicht gibt; vorhanden sind: '[a-z0-9-]+(, [a-z0-9-]+)*'.'$ ]] ||
    { echo "with QT_QPA_PLATFORM=foo: $out" >&2; failures=$((failures + 1)); }
grep -q 'xcb' <<<"$out" || fail "with QT_QPA_PLATFORM=foo, the platforms there are not named: $out"

# A Wayland-only session where Qt has no Wayland platform: the program beside a qt.conf
# that points Qt at a plugin folder with the X11 and offscreen platforms only.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
mkdir -p "$work/bin" "$work/plugins/platforms"
cp "$program" "$work/bin/kurvato"
for platform in libqxcb.so libqoffscreen.so; do
    ln -s "$plugins/platforms/$platform" "$work/plugins/platforms/$platform"
done
printf '[Paths]\nPlugins=%s\n' "$work/plugins" >"$work/bin/qt.conf"
out=$(env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-7 XDG_SESSION_TYPE=wayland \
    "$work/bin/kurvato" 2>&1)
[ $? -eq 1 ] || fail "without Qt's Wayland platform: not exit status 1: $out"
expect_said "without Qt's Wayland platform" \
    'kurvato: Für die Wayland-Sitzung (Anzeige „wayland-7“) fehlt Qts Wayland-Plattform; sie kommt mit dem Paket qt6-wayland.' \
    "$out"

start_xvfb
# runtime_words CASE EXPECTED [VARIABLE=VALUE]: starts the program with the folder for
# run-time files as given (unset when no assignment follows) and checks all it says
# until its window is there.
runtime_words() {
    local case=$1 expected=$2
    shift 2
    start_program env -u XDG_RUNTIME_DIR "$@" "$program"
    [ -n "$(main_window)" ] || fail "$case: no main window: $(cat "$work/program.log")"
    end_program
    expect_said "$case" "$expected" "$(cat "$work/program.log")"
}
mine=$(id -u)
fallback=/tmp/runtime-$(id -un)
mkdir -p "$fallback" && chmod 0700 "$fallback"
runtime_words "XDG_RUNTIME_DIR unset" \
    "kurvato: XDG_RUNTIME_DIR ist nicht gesetzt; Laufzeitdateien kommen nach „$fallback“."
mkdir "$work/open" && chmod 0777 "$work/open"
runtime_words "a folder open to all" \
    "kurvato: Der Ordner für Laufzeitdateien „$work/open“ (XDG_RUNTIME_DIR) hat die Rechte 0777 statt 0700; Kurvato legt dort nichts ab." \
    XDG_RUNTIME_DIR="$work/open"
if [ "$mine" -eq 0 ]; then
    others=$work/others && mkdir -m 0700 "$others" && chown nobody "$others"
else
    others=/
fi
runtime_words "someone else's folder" \
    "kurvato: Der Ordner für Laufzeitdateien „$others“ (XDG_RUNTIME_DIR) gehört nicht dem Benutzer, der Kurvato startet (Nummer $mine); Kurvato legt dort nichts ab." \
    XDG_RUNTIME_DIR="$others"
touch "$work/file"
runtime_words "a file" \
    "kurvato: „$work/file“ (XDG_RUNTIME_DIR) ist kein Ordner; Kurvato legt dort keine Laufzeitdateien ab." \
    XDG_RUNTIME_DIR="$work/file"
runtime_words "a folder in a missing one" \
    "kurvato: Der Ordner für Laufzeitdateien „$work/missing/run“ (XDG_RUNTIME_DIR) lässt sich nicht anlegen; Kurvato legt keine Laufzeitdateien ab." \
    XDG_RUNTIME_DIR="$work/missing/run"
runtime_words "a folder of its own" "" XDG_RUNTIME_DIR="$work"

[ "$failures" -eq 0 ] || exit 1
echo "session words: every line German"
