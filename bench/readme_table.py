# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the table bench/run printed (the file given second) into the README (the
# file given first), in place of the lines between its two marker lines.
import sys

readme, table = sys.argv[1], sys.argv[2]
BEGIN = "<!-- bench/run: the table below is its output -->"
END = "<!-- bench/run: end of its output -->"
with open(readme) as f:
    text = f.read()
if text.count(BEGIN) != 1 or text.count(END) != 1 or text.index(BEGIN) > text.index(END):
    sys.exit(f"bench/run: {readme} has not one pair of marker lines")
with open(table) as f:
    output = f.read().strip()
before, rest = text.split(BEGIN)
_, after = rest.split(END)
with open(readme, "w") as f:
    f.write(f"{before}{BEGIN}\n{output}\n{END}{after}")
