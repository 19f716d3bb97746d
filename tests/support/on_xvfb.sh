#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh Xvfb with the xcb platform, for the tests that need
# what only a real X server has (the selection that the middle button pastes).
# Usage: on_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/xserver.sh"
trap xserver_cleanup EXIT
start_xvfb
"$@"
