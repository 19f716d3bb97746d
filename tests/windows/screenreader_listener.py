# SPDX-License-Identifier: GPL-3.0-or-later
# Listens on the accessibility bus as a screen reader does and writes one line
# for each focus, value change and object that starts showing:
# "focus|role|name|value", "value|role|name|value", "showing|role|name|texts".
# The value as the screen reader would read it from the object; the texts the
# names of what a showing object holds. Says "ready"
# once it listens; ends after the number of seconds it is given.
import sys

import pyatspi
from gi.repository import GLib

KINDS = {
    "object:state-changed:focused": "focus",
    "object:property-change:accessible-value": "value",
    "object:state-changed:showing": "showing",
}


def value_of(accessible):
    try:
        return "%g" % accessible.queryValue().currentValue
    except NotImplementedError:
        return ""


def heard(event):
    kind = next((k for t, k in KINDS.items() if event.type.startswith(t)), None)
    if kind is None or (kind != "value" and not event.detail1):
        return
    source = event.source
    if source is None:
        return
    if kind == "showing":
        value = " ".join(child.name or "" for child in source if child is not None)
    else:
        value = value_of(source)
    print("|".join([kind, source.getRoleName(), source.name or "", value]), flush=True)


def main():
    seconds = int(sys.argv[1])
    for event_type in KINDS:
        pyatspi.Registry.registerEventListener(heard, event_type)
    # As a screen reader does: the bus sends a change of name only to those who
    # ask for it, and the names read before stay cached without it.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
    GLib.timeout_add_seconds(seconds, lambda: pyatspi.Registry.stop())
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()


main()
