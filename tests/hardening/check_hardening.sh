#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the built program for Debian's hardening: position-independent
# executable, stack protector, fortified libc calls, full RELRO (read-only
# relocations with immediate binding) and a non-executable stack.
# Usage: check_hardening.sh PROGRAM --with-fortify|--with-clang-fortify|--without-fortify
#
# --with-clang-fortify: built by clang with _FORTIFY_SOURCE, where Debian 12's glibc
# (2.36) offers clang fewer fortified calls than g++. Its variadic ones (snprintf and
# the rest of the printf family) are fortified in C++ only through __va_arg_pack, a
# g++ builtin clang lacks; and memcpy, memmove, memset, readlink and realpath become
# their checked variants only where the buffer's size is known at the call, which it
# is nowhere in this program, with g++ as with clang. So a clang build shows no
# fortified call at all: accepted only when every unprotected call is one of these.
#
# hardening-check also reports stack clash protection and control-flow
# integrity, which Debian 12's default hardening does not include; they are
# shown, not required. (The build asks for both, but control-flow integrity
# can never be marked: Debian 12's glibc start files carry no IBT/SHSTK note,
# and the linker marks an executable only when every input does.)
set -euo pipefail

program=$1
fortify=$2
failures=0

for tool in hardening-check readelf; do
    command -v "$tool" >/dev/null || { echo "hardening: $tool is missing (devscripts, binutils)" >&2; exit 1; }
done

fail() {
    echo "hardening: $*" >&2
    failures=$((failures + 1))
}

report=$(hardening-check "$program" || true)
echo "$report"

# The feature's line, without its name.
feature() {
    sed -n "s/^ $1: //p" <<<"$report"
}

require_yes() {
    local value
    value=$(feature "$1")
    [ "$value" = yes ] || fail "$1: \"$value\", expected \"yes\""
}

require_yes 'Position Independent Executable'
require_yes 'Stack protected'
require_yes 'Read-only relocations'
require_yes 'Immediate binding'

# "unknown" is hardening-check's word for a program that calls no libc function
# with a fortified variant; accept it only after checking that this is so.
fortified=$(feature 'Fortify Source functions')
case $fortify in
--with-fortify)
    case $fortified in
    'yes'*) ;;
    'unknown, no protectable libc functions used')
        # hardening-check exits non-zero whenever any feature is missing.
        protectable=$({ hardening-check --find-libc-functions "$program" || true; } |
            sed -n "s/^ *'\([^']*\)' => 1,\$/\1/p")
        used=$({ hardening-check --report-functions "$program" || true; } |
            sed -n -e '/^ /d' -e '/:$/d' -e '/^$/d' -e p)
        unprotected=$(comm -12 <(sort -u <<<"$protectable") <(sort -u <<<"$used"))
        [ -z "$unprotected" ] ||
            fail "fortify reported unknown, yet these are called unprotected: $unprotected"
        ;;
    *) fail "Fortify Source functions: \"$fortified\"" ;;
    esac
    ;;
--with-clang-fortify)
    unfortifiable='memcpy memmove memset readlink realpath printf fprintf sprintf snprintf vprintf vfprintf vsprintf vsnprintf dprintf vdprintf asprintf vasprintf'
    protectable=$({ hardening-check --find-libc-functions "$program" || true; } |
        sed -n "s/^ *'\([^']*\)' => 1,\$/\1/p")
    used=$({ hardening-check --report-functions "$program" || true; } |
        sed -n -e '/^ /d' -e '/:$/d' -e '/^$/d' -e p)
    unprotected=$(comm -12 <(sort -u <<<"$protectable") <(sort -u <<<"$used"))
    unexplained=$(comm -23 <(sort -u <<<"$unprotected") <(tr ' ' '\n' <<<"$unfortifiable" | sort -u))
    case $fortified in
    'yes'* | 'unknown, no protectable libc functions used') ;;
    'no, only unprotected functions found!')
        [ -z "$unexplained" ] ||
            fail "clang build: called unprotected, and clang could fortify them: $unexplained"
        echo "hardening: clang build: unprotected only where glibc 2.36 cannot fortify for clang:" $unprotected
        ;;
    *) fail "Fortify Source functions: \"$fortified\"" ;;
    esac
    ;;
--without-fortify) echo "hardening: fortify not built into this configuration, not checked" ;;
*)
    echo "usage: $0 PROGRAM --with-fortify|--with-clang-fortify|--without-fortify" >&2
    exit 2
    ;;
esac

# hardening-check does not look at the stack's permissions: the GNU_STACK
# program header must be there and must not be executable.
stack=$(readelf -lW "$program" | awk '$1 == "GNU_STACK" { print $(NF - 1) }')
case $stack in
RW) echo " Non-executable stack: yes" ;;
'') fail "no GNU_STACK program header: the stack would be executable" ;;
*) fail "stack permissions \"$stack\", expected \"RW\"" ;;
esac

[ "$failures" -eq 0 ] || exit 1
