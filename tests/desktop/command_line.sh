#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line without any display: help and version print and end with 0, every
# wrong argument is explained in German on standard error and ends with 2, and a start
# that would open the window says that it needs a graphical session and ends with 1.
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail

program=$1
version=$2
failures=0

fail() {
    echo "command line: $*" >&2
    failures=$((failures + 1))
}

# check STATUS OUT-PATTERN ERR-PATTERN ARGUMENT...: runs the program with no display and
# checks its exit status and that standard output and error match the (grep -E) patterns;
# an empty pattern means that stream must stay empty.
check() {
    local want_status=$1 want_out=$2 want_err=$3
    shift 3
    local out err status
    out=$(mktemp) err=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
    status=$?
    local what="kurvato $*"
    [ "$status" -eq "$want_status" ] || fail "$what: exit status $status, expected $want_status"
    for stream in out err; do
        local file pattern
        [ $stream = out ] && file=$out pattern=$want_out || file=$err pattern=$want_err
        if [ -z "$pattern" ]; then
            [ ! -s "$file" ] || fail "$what: unexpected std$stream: $(cat "$file")"
        else
            grep -qE -- "$pattern" "$file" || fail "$what: std$stream lacks /$pattern/: $(cat "$file")"
        fi
    done
    rm -f "$out" "$err"
}

escaped_version=${version//./\\.}
refused_scale='^kurvato: --scale braucht eine ganze Zahl von 1 bis 4'
check 0 'Aufruf: .*kurvato \[Optionen\]' '' --help
check 0 '--scale <N> +Zeigt das ganze Programm N-mal so groß' '' --help
check 0 'Zeigt Hilfe zu den Kommandozeilenoptionen an' '' -h
check 0 'Aufruf: ' '' --help-all
check 0 "^kurvato $escaped_version\$" '' --version
check 0 "^kurvato $escaped_version\$" '' -v
# Every refused option is named whole, as typed, in the program's quotes.
check 2 '' '^kurvato: Unbekannte Option „--frobnicate“\.$' --frobnicate
check 2 '' '^„kurvato --help“ zeigt die möglichen Optionen\.$' --frobnicate
check 2 '' '^kurvato: Unbekannte Option „-x“\.$' -x
check 2 '' '^kurvato: Unbekannte Option „-platform“\.$' -platform xcb
check 2 '' '^kurvato: Unbekannte Option „--style“\.$' --style=fusion
check 2 '' '^kurvato: Unbekannte Option „-platform“\.$' --scale 2 -platform xcb
check 2 '' '^kurvato: Unerwartetes Argument „datei.txt“' datei.txt
check 2 '' '^kurvato: Unerwartetes Argument „-platform“' -- -platform
check 2 '' '^kurvato: Nach „--scale“ fehlt der Wert\.$' --scale
check 2 '' '^kurvato: Nach „-scale“ fehlt der Wert\.$' -scale
check 2 '' '^kurvato: „--help“ nimmt keinen Wert an\.$' --help=ja
check 2 '' '^kurvato: „-v“ nimmt keinen Wert an\.$' -v=1
check 0 "^kurvato $escaped_version\$" '' -scale=2 --version
for wrong in 0 5 -1 1.5 2,0 zwei '' 99999999999; do
    check 2 '' "$refused_scale, nicht „$wrong“\." --scale "$wrong"
done
check 2 '' "$refused_scale, nicht „0“\." --scale=0
check 1 '' '^kurvato: Kurvato braucht eine grafische Sitzung \(X11 oder Wayland\)'
check 1 '' '^kurvato: Kurvato braucht eine grafische Sitzung' --scale 2

# No message of Qt's own: every line on standard error is the program's.
for arguments in "--frobnicate" "-platform xcb" "--scale" "--help=ja" "-x -y"; do
    # shellcheck disable=SC2086
    foreign=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $arguments 2>&1 >/dev/null |
        grep -vE '^(kurvato: |„kurvato --help“ zeigt)')
    [ -z "$foreign" ] || fail "kurvato $arguments: lines not the program's: $foreign"
done

# The help names no option that the program does not take: --help-all still shows it,
# but promises no options of Qt's.
help=$(env -u DISPLAY "$program" --help)
grep -q -- '--help-all\|Qt' <<<"$help" && fail "the help names --help-all or Qt's options: $help"
[ "$(env -u DISPLAY "$program" --help-all)" = "$help" ] || fail "--help-all shows another help"

# Help and version that cannot be written: the program says so and fails.
for option in --help --version; do
    err=$(env -u DISPLAY "$program" "$option" 2>&1 >/dev/full)
    status=$?
    [ "$status" -eq 1 ] || fail "kurvato $option >/dev/full: exit status $status, expected 1"
    [ "$err" = 'kurvato: Die Ausgabe ließ sich nicht schreiben.' ] ||
        fail "kurvato $option >/dev/full: standard error \"$err\""
done

# One line, and no core dump: the status is the program's own, not a signal's.
lines=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 | wc -l)
[ "$lines" -eq 1 ] || fail "without a display: $lines lines of output, expected one"

# A display that is named but not there: German, status 1, not Qt's abort.
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$program" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "with DISPLAY=:4711: exit status $status, expected 1: $out"
grep -qE '^kurvato: Keine Verbindung zur grafischen Sitzung \(Anzeige „:4711“\)\.' <<<"$out" ||
    fail "with DISPLAY=:4711: $out"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "with DISPLAY=:4711, more than one line: $out"

[ "$failures" -eq 0 ] || exit 1
echo "command line: every case as expected"
