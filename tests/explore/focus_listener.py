# SPDX-License-Identifier: GPL-3.0-or-later
# Listens on the accessibility bus as a screen reader does and writes every
# focus event and every object it hears being shown, one JSON line each: the
# object's role and name as they are when the event is read, its parent's
# role and name.
# Says "ready" once it listens; ends after the number of seconds it is given.
import json
import sys

import pyatspi
from gi.repository import GLib


def describe(accessible):
    if accessible is None:
        return {"role": "", "name": ""}
    return {"role": accessible.getRoleName(), "name": accessible.name or ""}


def heard(event):
    if event.type.startswith("object:state-changed:") and not event.detail1:
        return
    source = event.source
    line = describe(source)
    line["event"] = str(event.type)
    line["parent"] = describe(source.parent if source is not None else None)
    print(json.dumps(line, ensure_ascii=False), flush=True)


def main():
    seconds = int(sys.argv[1])
    pyatspi.Registry.registerEventListener(
        heard, "object:state-changed:focused", "object:state-changed:showing",
        # Heard as a screen reader hears it, so that the names it keeps follow.
        "object:property-change:accessible-name")
    GLib.timeout_add_seconds(seconds, lambda: pyatspi.Registry.stop())
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()


main()
