#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text constant of the program's sources has its row in the pinned-text table.

A text constant is an `inline constexpr std::string_view k…` in a header under src/;
its row is `PIN(alias, kName, …)`, where the table declares `namespace alias = ns;`
for the header's namespace.
"""
import pathlib
import re
import sys

source = pathlib.Path(sys.argv[1])
table = pathlib.Path(sys.argv[2]).read_text(encoding="utf-8")

aliases = dict((ns, alias) for alias, ns in re.findall(r"namespace (\w+) = ([\w:]+);", table))
pinned = set(re.findall(r"PIN\((\w+), (k\w+),", table))

missing = []
for header in sorted((source / "src").rglob("*.h")):
    text = header.read_text(encoding="utf-8")
    constants = re.findall(r"inline constexpr std::string_view (k\w+)\b", text)
    if not constants:
        continue
    namespaces = re.findall(r"^namespace ([\w:]+) \{", text, re.MULTILINE)
    namespace = namespaces[0] if namespaces else ""
    alias = aliases.get(namespace)
    for constant in constants:
        if alias is None or (alias, constant) not in pinned:
            missing.append(f"{header.relative_to(source)}: {namespace}::{constant}")

if missing:
    print("texts without a row in the pinned-text table:")
    print("\n".join(missing))
    sys.exit(1)
print(f"all {len(pinned)} texts pinned")
