#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scalable icon shows the same picture as the 256-pixel one: rendered at 256 pixels,
# it differs from it by less than the edge smoothing accounts for.
# Usage: check_scalable_icon.sh SVG PNG
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rsvg-convert -w 256 -h 256 "$1" -o "$work/rendered.png" || {
    echo "rsvg-convert cannot render $1" >&2
    exit 1
}
# compare prints the root-mean-square difference, normalised to 0 … 1, in brackets.
difference=$(compare -metric RMSE "$work/rendered.png" "$2" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/')
echo "scalable icon: normalised RMSE against $2 is $difference"
awk -v d="$difference" 'BEGIN { exit !(d + 0 < 0.02) }' || {
    echo "the scalable icon does not look like $2" >&2
    exit 1
}
