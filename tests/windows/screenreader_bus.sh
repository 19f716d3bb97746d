#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts what a desktop gives a screen reader (Xvfb, a session bus, the
# accessibility bus with its registry), listens there, and runs the driver,
# which checks each thing it does against what the listener heard.
# Usage: screenreader_bus.sh DRIVER
set -euo pipefail
source "$(dirname "$0")/../support/xserver.sh"
here=$(cd "$(dirname "$0")" && pwd)
driver=$1
source "$(dirname "$0")/../support/accessibility_bus.sh"
work=$a11y_work

start_xvfb
start_openbox
start_accessibility_bus
start_listener "$here/screenreader_listener.py" 90

status=0
"$driver" "$work/heard" || status=$?
echo "heard:"
sed 's/^/  /' "$work/heard"
exit "$status"
