#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with its test suite where Debian builds packages: a minimal
# Debian 12 chroot (the buildd variant: essential packages and build-essential) that
# gets only the Build-Depends, then dpkg-buildpackage with the tests on. A test a
# Build-Depends entry is missing for fails here, never on a developer's machine where
# everything happens to be installed. When a second argument names a folder, the built
# packages are left there (the autopkgtest uses them).
# Skipped (exit 77) where the chroot cannot be made: not root, no mmdebstrap, no mirror.
# Usage: chroot_build.sh SOURCE-DIR [OUTPUT-DIR]
set -uo pipefail

source_dir=$1
output_dir=${2:-}
suite=bookworm
mirror=${KURVATO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${KURVATO_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}

fail() {
    echo "chroot build: $*" >&2
    exit 1
}

skip() {
    echo "chroot build: skipped: $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "making a chroot needs root"
# mmdebstrap mounts /proc and /dev for the chroot; a container without the right to
# mount gives root but not that.
unshare --mount true 2>/dev/null || skip "mounting is not allowed here (a container without CAP_SYS_ADMIN?)"
for tool in mmdebstrap git; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (see tools/debian-test-packages)"
done
# The mirror must answer within a few seconds; an offline machine skips rather than hangs.
if command -v curl >/dev/null; then
    curl -fsS --max-time 20 -o /dev/null "$mirror/dists/$suite/Release" ||
        skip "the Debian mirror $mirror does not answer"
else
    getent hosts "$(sed -E 's|^[a-z]+://([^/:]+).*|\1|' <<<"$mirror")" >/dev/null ||
        skip "the Debian mirror $mirror cannot be resolved"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files the repository holds, with the ones not yet committed (but never the
# ignored build folders), as a source package would hold them.
mkdir -p "$work/source/kurvato" "$work/out"
(cd "$source_dir" && git ls-files --cached --others --exclude-standard -z |
    xargs -0 cp --parents -t "$work/source/kurvato") || fail "could not copy the source"

jobs=${KURVATO_CHROOT_JOBS:-6}
# Packages this machine has downloaded already are offered to the chroot's apt, which
# still installs only what the Build-Depends pull in; the rest comes from the mirror.
archives=()
[ -d /var/cache/apt/archives ] &&
    archives=(--setup-hook='mkdir -p "$1/var/cache/apt/archives"'
        --setup-hook='find /var/cache/apt/archives -maxdepth 1 -name "*.deb" -exec cp -t "$1/var/cache/apt/archives" {} +')

start=$(date +%s)
mmdebstrap --variant=buildd --mode=root \
    "${archives[@]}" \
    --customize-hook='mkdir -p "$1/build"' \
    --customize-hook="sync-in $work/source /build" \
    --customize-hook='chroot "$1" sh -c "cd /build/kurvato && DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends ./"' \
    --customize-hook="chroot \"\$1\" sh -c 'cd /build/kurvato && DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -us -uc -b' >$work/build.log 2>&1 || { tail -n 80 $work/build.log; exit 1; }" \
    --customize-hook="sync-out /build $work/out" \
    "$suite" /dev/null \
    "deb $mirror $suite main" "deb $mirror $suite-updates main" \
    "deb $security_mirror $suite-security main" >"$work/mmdebstrap.log" 2>&1
status=$?
if [ $status -ne 0 ]; then
    tail -n 100 "$work/mmdebstrap.log" >&2
    fail "the build in the chroot failed (mmdebstrap exited with $status)"
fi
grep -E 'tests passed, [0-9]+ tests failed out of' "$work/build.log" ||
    fail "the package build ran no test suite"
debs=$(cd "$work/out" && ls ./*.deb 2>/dev/null)
[ -n "$debs" ] || fail "the build in the chroot made no .deb"
echo "chroot build: built $(echo "$debs" | tr '\n' ' ')with the tests on, in $(($(date +%s) - start)) s"
if [ -n "$output_dir" ]; then
    mkdir -p "$output_dir" && cp "$work"/out/*.deb "$output_dir" || fail "cannot copy the packages to $output_dir"
fi
