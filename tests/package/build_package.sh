#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, from two copies of the source in different folders
# with the same SOURCE_DATE_EPOCH, and checks that the two builds are byte-identical,
# that lintian --pedantic reports no error, no warning and no unused override, and that
# the installed program carries no RUNPATH. Skipped (exit 77) only where dpkg-buildpackage cannot run.
# Usage: build_package.sh SOURCE-DIR
set -uo pipefail

source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "package: $*" >&2
    exit 1
}

skip() {
    echo "package: skipped: $*"
    exit 77
}

for tool in dpkg-buildpackage dpkg-checkbuilddeps dh lintian git; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (see tools/debian-test-packages)"
done
(cd "$source_dir" && dpkg-checkbuilddeps -B -P nocheck) 2>"$work/builddeps" ||
    skip "$(cat "$work/builddeps")"

# The files the repository holds, with the ones not yet committed (but never the
# ignored build folders).
copy_source() {
    mkdir -p "$1"
    (cd "$source_dir" && git ls-files --cached --others --exclude-standard -z |
        xargs -0 cp --parents -t "$1") || fail "could not copy the source into $1"
}

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
# The suite runs on its own in `make test`; here each build only builds.
export DEB_BUILD_OPTIONS="nocheck parallel=4"

pids=()
for run in first second; do
    copy_source "$work/$run/kurvato-$run"
    (cd "$work/$run/kurvato-$run" && dpkg-buildpackage -us -uc -b >"$work/$run.log" 2>&1) &
    pids+=($!)
done
for i in 0 1; do
    wait "${pids[$i]}" || {
        run=$([ $i -eq 0 ] && echo first || echo second)
        tail -n 40 "$work/$run.log" >&2
        fail "dpkg-buildpackage failed in the $run build"
    }
done

debs=$(cd "$work/first" && ls ./*.deb)
[ -n "$debs" ] || fail "the build made no .deb"
for deb in $debs; do
    cmp "$work/first/$deb" "$work/second/$deb" >/dev/null ||
        fail "$deb differs between the two builds: not reproducible"
    echo "package: $deb is byte-identical in both builds"
done

changes=$(ls "$work"/first/*.changes)
lintian --pedantic --display-info --show-overrides "$changes" >"$work/lintian" 2>&1
lintian_status=$?
cat "$work/lintian"
grep -q '^[EW]: ' "$work/lintian" && fail "lintian reports errors or warnings"
# An override that matches nothing hides nothing today and may hide a real finding later.
grep -q ' unused-override ' "$work/lintian" && fail "lintian reports an unused override"
[ "$lintian_status" -eq 0 ] || fail "lintian exited with $lintian_status"
echo "package: lintian --pedantic reports no error, no warning and no unused override"

package=$(ls "$work"/first/kurvato_*.deb)
dpkg-deb -x "$package" "$work/installed" || fail "cannot unpack $package"
program="$work/installed/usr/bin/kurvato"
[ -x "$program" ] || fail "the package holds no usr/bin/kurvato"
dynamic=$(readelf -dW "$program") || fail "readelf failed on the installed program"
grep -qE '\((RPATH|RUNPATH)\)' <<<"$dynamic" &&
    fail "the installed program carries a library search path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
echo "package: the installed program carries no RPATH or RUNPATH"
