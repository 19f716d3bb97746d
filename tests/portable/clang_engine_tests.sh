#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine and its tests build with clang as well, warnings as errors, and pass: the
# extended arithmetic, our sine and cosine (against libquadmath) and the number texts do
# not depend on g++. Skipped (exit 77) where clang++ is not installed.
# Usage: clang_engine_tests.sh SOURCE-DIR
set -uo pipefail

source_dir=$1
command -v clang++ >/dev/null || {
    echo "clang engine tests: skipped: clang++ is not installed (see tools/debian-test-packages)"
    exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

CXX=clang++ cmake -G Ninja -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKURVATO_WERROR=ON >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log" >&2
    echo "clang engine tests: configuring with clang++ failed" >&2
    exit 1
}
cmake --build "$work/build" --target plot_tests -j "${KURVATO_CLANG_JOBS:-4}" >"$work/build.log" 2>&1 || {
    grep -E 'error|warning' "$work/build.log" | head -n 40 >&2
    echo "clang engine tests: the engine tests do not build with clang++" >&2
    exit 1
}
"$work/build/tests/plot/plot_tests" --gtest_brief=1
