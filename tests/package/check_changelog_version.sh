#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian changelog's newest entry carries the program's one version.
# Usage: check_changelog_version.sh CHANGELOG VERSION
set -euo pipefail
packaged=$(dpkg-parsechangelog -l "$1" -SVersion)
if [ "$packaged" != "$2" ]; then
    echo "package: debian/changelog says $packaged, the program's version is $2" >&2
    exit 1
fi
echo "package: debian/changelog carries the version $2"
