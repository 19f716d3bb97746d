#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the package's autopkgtest (debian/tests) as Debian's CI would: against the built
# package, installed into a fresh minimal Debian 12 that mmdebstrap makes (autopkgtest's
# chroot back end), never into this machine. Builds the package first (without its test
# suite, which runs on its own) unless a folder with the built .deb is given.
# Skipped (exit 77) where that cannot run: not root, tools missing, no mirror.
# Usage: run_autopkgtest.sh SOURCE-DIR [DEB-DIR]
set -uo pipefail

source_dir=$1
deb_dir=${2:-}
suite=bookworm
mirror=${KURVATO_DEBIAN_MIRROR:-http://deb.debian.org/debian}

fail() {
    echo "autopkgtest: $*" >&2
    exit 1
}

skip() {
    echo "autopkgtest: skipped: $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "the test bed is a chroot, which needs root"
# mmdebstrap mounts /proc and /dev for the chroot; a container without the right to
# mount gives root but not that.
unshare --mount true 2>/dev/null || skip "mounting is not allowed here (a container without CAP_SYS_ADMIN?)"
for tool in autopkgtest autopkgtest-virt-chroot mmdebstrap dpkg-buildpackage git curl; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (see tools/debian-test-packages)"
done
curl -fsS --max-time 20 -o /dev/null "$mirror/dists/$suite/Release" ||
    skip "the Debian mirror $mirror does not answer"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/source/kurvato"
(cd "$source_dir" && git ls-files --cached --others --exclude-standard -z |
    xargs -0 cp --parents -t "$work/source/kurvato") || fail "could not copy the source"

start=$(date +%s)
if [ -z "$deb_dir" ]; then
    (cd "$source_dir" && dpkg-checkbuilddeps -B -P nocheck) 2>"$work/builddeps" ||
        skip "$(cat "$work/builddeps")"
    (cd "$work/source/kurvato" &&
        DEB_BUILD_OPTIONS="nocheck parallel=4" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) || {
        tail -n 40 "$work/build.log" >&2
        fail "dpkg-buildpackage failed"
    }
    deb_dir=$work/source
fi
package=$(ls "$deb_dir"/kurvato_*.deb 2>/dev/null | head -n 1)
[ -n "$package" ] || fail "no kurvato_*.deb in $deb_dir"

# Packages this machine has downloaded already are offered to the test bed's apt.
archives=()
[ -d /var/cache/apt/archives ] &&
    archives=(--setup-hook='mkdir -p "$1/var/cache/apt/archives"'
        --setup-hook='find /var/cache/apt/archives -maxdepth 1 -name "*.deb" -exec cp -t "$1/var/cache/apt/archives" {} +')
# The test bed lives only for mmdebstrap's hook, which mounts /proc and /dev for it and
# takes them down again however the test ends.
mmdebstrap --variant=apt --mode=root "${archives[@]}" \
    --customize-hook="autopkgtest '$package' '$work/source/kurvato' -- chroot \"\$1\" >'$work/autopkgtest.log' 2>&1; echo \$? >'$work/status'" \
    "$suite" /dev/null "deb $mirror $suite main" >"$work/mmdebstrap.log" 2>&1 || {
    tail -n 40 "$work/mmdebstrap.log" >&2
    fail "mmdebstrap could not make the test bed"
}
status=$(cat "$work/status" 2>/dev/null) || fail "autopkgtest did not run: $(tail -n 20 "$work/mmdebstrap.log")"
grep -E '^start-and-version|^autopkgtest \[|FAIL|PASS' "$work/autopkgtest.log" | tail -n 20
# autopkgtest exits 0 only when every test ran and passed (2 means one was skipped).
[ "$status" -eq 0 ] || {
    tail -n 60 "$work/autopkgtest.log" >&2
    fail "autopkgtest exited with $status"
}
grep -qE '^start-and-version +PASS' "$work/autopkgtest.log" || fail "start-and-version did not pass"
echo "autopkgtest: passed in $(($(date +%s) - start)) s"
