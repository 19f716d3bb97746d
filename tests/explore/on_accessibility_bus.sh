#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts what a desktop gives a screen reader (Xvfb, a session bus, the
# accessibility bus with its registry), listens there for focus events and
# objects shown, runs the driver, and checks what the screen reader was
# told: with nothing drawn, the word as a notification while the focus stays
# in the spin edit; then the summary on entering, each step, each press of +
# with only its own length, the word that there is no further landmark, the
# braille line and the bounds, each as the focused item of the drawing's
# column list; and F2 reaching its dialog while exploring.
# Usage: on_accessibility_bus.sh DRIVER
set -euo pipefail
source "$(dirname "$0")/../support/xserver.sh"
here=$(cd "$(dirname "$0")" && pwd)
driver=$1
source "$(dirname "$0")/../support/accessibility_bus.sh"
work=$a11y_work

start_xvfb
start_openbox
start_accessibility_bus
start_listener "$here/focus_listener.py" 60

"$driver" "$work/heard" >"$work/expected" || { echo "heard:" >&2; cat "$work/heard" >&2; exit 1; }

/usr/bin/python3 - "$work/expected" "$work/heard" <<'PY'
import json
import re
import sys

expected = [line.split("\t", 1) for line in open(sys.argv[1], encoding="utf-8").read().splitlines()]
heard = [json.loads(line) for line in open(sys.argv[2], encoding="utf-8") if line.startswith("{")]
print("heard:", *[f"  {h}" for h in heard], sep="\n")


def is_item(h):
    return (h["event"].startswith("object:state-changed:focused") and h["role"] == "list item"
            and h["parent"] == {"role": "list", "name": "Grafik"})


def matches(h, kind, text):
    if kind == "aside":
        return h["event"].startswith("object:state-changed:showing") \
            and h["role"] == "label" and h["parent"]["role"] == "notification" \
            and h["name"] == text
    if kind == "item":
        return is_item(h) and h["name"] == text
    return h["event"].startswith("object:state-changed:focused") and h["name"] == text \
        and not is_item(h)


# Each expected word, in order.
at = -1
for kind, text in expected:
    found = next((i for i in range(at + 1, len(heard)) if matches(heard[i], kind, text)), None)
    assert found is not None, f"not told after event {at} ({heard[at] if at >= 0 else None}): {kind} {text!r}"
    at = found

# With nothing drawn the drawing was never focused: the word went aside.
aside = next(i for i, h in enumerate(heard) if matches(h, *expected[0]))
assert not any(is_item(h) or h["role"] == "list" for h in heard[:aside])
assert expected[0][1] == "Keine Kurve zu erkunden: Es ist noch keine Kurve gezeichnet."

names = [h["name"] for h in heard if is_item(h)]
assert all(n.count("Durchlauf in") <= 1 for n in names), "a press of + said more than its own words"
assert any(re.match(r"Durchlauf in 2 Sekunden\. x = ", n) for n in names), names
assert any(re.match(r"Durchlauf in 1[,.]5 Sekunden\. x = ", n) for n in names), names
assert any(n.startswith("Keine weitere besondere Stelle links. x = -10, ") for n in names), names
assert any(len(n) == 40 and all(0x2800 <= ord(c) <= 0x28FF for c in n) for n in names), names
assert any(n.endswith(", im Fenster x von -10 bis 10, y von -10 bis 10") for n in names), names
PY
