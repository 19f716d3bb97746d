// SPDX-License-Identifier: GPL-3.0-or-later
// The program's extended sine and cosine beside the C library's sinl and cosl,
// nanoseconds per call over fixed sets of arguments: those the curve commands
// pass (|b x| up to 15), unreduced ones (up to pi/4), and ones up to 2^20 and up
// to 2^62, where the reduction has the most to do.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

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

const std::vector<long double> kCurve = arguments(15.0L);
const std::vector<long double> kUnreduced = arguments(0.78L);
const std::vector<long double> kModerate = arguments(0x1p20L);
const std::vector<long double> kHuge = hugeArguments();

BENCHMARK_CAPTURE(calls, sine_curve, plot::trig::sine, kCurve);
BENCHMARK_CAPTURE(calls, sinl_curve, librarySine, kCurve);
BENCHMARK_CAPTURE(calls, cosine_curve, plot::trig::cosine, kCurve);
BENCHMARK_CAPTURE(calls, cosl_curve, libraryCosine, kCurve);
BENCHMARK_CAPTURE(calls, sine_unreduced, plot::trig::sine, kUnreduced);
BENCHMARK_CAPTURE(calls, sinl_unreduced, librarySine, kUnreduced);
BENCHMARK_CAPTURE(calls, sine_moderate, plot::trig::sine, kModerate);
BENCHMARK_CAPTURE(calls, sinl_moderate, librarySine, kModerate);
BENCHMARK_CAPTURE(calls, sine_huge, plot::trig::sine, kHuge);
BENCHMARK_CAPTURE(calls, sinl_huge, librarySine, kHuge);

}  // namespace
