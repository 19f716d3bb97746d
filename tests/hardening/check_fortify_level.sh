#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build fortifies libc calls where nothing else does, and never lowers a level the
# compiler or a distribution's flags set already. For each case, the project is
# configured afresh with the case's CXXFLAGS, and the level one of its sources is really
# compiled with is read from the preprocessor.
# Usage: check_fortify_level.sh SOURCE-DIR C++-COMPILER
set -uo pipefail

source_dir=$1
compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The level the compiler sets by itself when optimising (Ubuntu's compilers: 3), if any.
own=$(echo | "$compiler" -O2 -dM -E -x c++ - | sed -n 's/^#define _FORTIFY_SOURCE //p')

# CXXFLAGS | level expected
cases=(
    "|${own:-2}"
    "-D_FORTIFY_SOURCE=3|3"
    "-D_FORTIFY_SOURCE=1|1"
    "-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3|3"
)

effective_level() {
    python3 - "$1/compile_commands.json" <<'PY'
import json, shlex, subprocess, sys
entry = next(e for e in json.load(open(sys.argv[1])) if e["file"].endswith("src/plot/surface.cpp"))
words = shlex.split(entry["command"])
kept, skip = [], False
for word in words:
    if skip:
        skip = False
    elif word in ("-o", "-MF", "-MT", "-c"):
        skip = word != "-c"
    elif word not in ("-MD", entry["file"]):
        kept.append(word)
out = subprocess.run(kept + ["-dM", "-E", entry["file"]], capture_output=True, text=True,
                     cwd=entry["directory"], check=True).stdout
levels = [line.split()[2] for line in out.splitlines() if line.startswith("#define _FORTIFY_SOURCE ")]
print(levels[0] if levels else "none")
PY
}

index=0
for case in "${cases[@]}"; do
    flags=${case%|*}
    expected=${case#*|}
    index=$((index + 1))
    build="$work/build$index"
    CXXFLAGS=$flags CXX=$compiler cmake -G Ninja -S "$source_dir" -B "$build" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >"$work/configure$index.log" 2>&1 || {
        cat "$work/configure$index.log" >&2
        echo "fortify: configuring with CXXFLAGS=\"$flags\" failed" >&2
        exit 1
    }
    level=$(effective_level "$build") || {
        echo "fortify: cannot read the level of CXXFLAGS=\"$flags\"" >&2
        exit 1
    }
    if [ "$level" = "$expected" ]; then
        echo "fortify: CXXFLAGS=\"$flags\" compiles at level $level"
    else
        echo "fortify: CXXFLAGS=\"$flags\" compiles at level $level, expected $expected" >&2
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ]
