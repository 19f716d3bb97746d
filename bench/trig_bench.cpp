// SPDX-License-Identifier: GPL-3.0-or-later
// The program's extended sine and cosine beside the C library's sinl and cosl,
// nanoseconds per call over fixed sets of arguments: those the curve commands
// pass (|b x| up to 15), unreduced ones (up to pi/4), and ones up to 2^20 and up
// to 2^62, where the reduction has the most to do; the unreduced ones also
// beside the floor of a call there.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "bench/trigfloor.h"
#include "plot/trig.h"

namespace {

std::vector<long double> arguments(long double limit) {
    std::mt19937_64 generator(20261224);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<long double> values(4096);
    for (long double& v : values) v = static_cast<long double>(unit(generator)) * limit;
    return values;
}

// Arguments of magnitude up to 2^62, spread evenly over the binades.
std::vector<long double> hugeArguments() {
    std::mt19937_64 generator(20261224);
    std::vector<long double> values(4096);
    for (long double& v : values) {
        const int binade = static_cast<int>(generator() % 62);
        v = std::ldexp(static_cast<long double>(generator() | (1ull << 63)), binade - 63);
    }
    return values;
}

using Function = long double (*)(long double);

void calls(benchmark::State& state, Function f, const std::vector<long double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(values[i]));
        i = (i + 1) % values.size();
    }
}

long double librarySine(long double x) {
    return std::sin(x);
}
long double libraryCosine(long double x) {
    return std::cos(x);
}

// Made when a benchmark first asks, so that the other benchmarks of the program
// run with the memory they had before these were added.
const std::vector<long double>& curve() {
    static const std::vector<long double> values = arguments(15.0L);
    return values;
}
const std::vector<long double>& unreduced() {
    static const std::vector<long double> values = arguments(0.78L);
    return values;
}
const std::vector<long double>& moderate() {
    static const std::vector<long double> values = arguments(0x1p20L);
    return values;
}
const std::vector<long double>& huge() {
    static const std::vector<long double> values = hugeArguments();
    return values;
}

BENCHMARK_CAPTURE(calls, sine_curve, plot::trig::sine, curve());
BENCHMARK_CAPTURE(calls, sinl_curve, librarySine, curve());
BENCHMARK_CAPTURE(calls, cosine_curve, plot::trig::cosine, curve());
BENCHMARK_CAPTURE(calls, cosl_curve, libraryCosine, curve());
BENCHMARK_CAPTURE(calls, sine_unreduced, plot::trig::sine, unreduced());
BENCHMARK_CAPTURE(calls, sinl_unreduced, librarySine, unreduced());

// The least a sine call can do on the unreduced arguments (bench/trigfloor.h).
void unreducedSineFloor(benchmark::State& state) {
    calls(state, bench::floor::unreducedSine, unreduced());
}
BENCHMARK(unreducedSineFloor)->Name("floor/calls/sine_unreduced");

BENCHMARK_CAPTURE(calls, sine_moderate, plot::trig::sine, moderate());
BENCHMARK_CAPTURE(calls, sinl_moderate, librarySine, moderate());
BENCHMARK_CAPTURE(calls, sine_huge, plot::trig::sine, huge());
BENCHMARK_CAPTURE(calls, sinl_huge, librarySine, huge());

}  // namespace
