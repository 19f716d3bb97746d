// SPDX-License-Identifier: GPL-3.0-or-later
// The six curve commands end to end on the engine: init with the bound texts
// of a fresh window (clear, read, derive, axes), then the 101 samples and the
// polyline of the command's function. Every keystroke in a spin edit and every
// bar step runs one of them, so each should cost little more than the clear it
// starts with; read beside a bare clear of the surface measured in the same run
// (counter "fills"; the bare clear itself is the program's bench::bareClear).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "clearfloor.h"
#include "plot/coordinates.h"
#include "plot/curve.h"
#include "plot/extended.h"
#include "plot/functions.h"
#include "plot/plotstate.h"
#include "plot/surface.h"

namespace {

using plot::Ext;

constexpr plot::BoundTexts kDefaultBounds{"-10", "10", "-10", "10"};

Ext decimal(long double v) {
    return Ext::fromRaw(v);
}

// Parameters chosen so that every curve shows on the default window: the waves
// steep, so that the polyline walks long visible segments; the polynomials and
// the root partly beyond the window, so that samples are clamped as well.

// 2x^5 + x^4 - 10x^3 - 5x^2 + 8x + 4, zeros at -2, -1, -1/2, 1 and 2.
const plot::Polynomial5 kMainPolynomial{{2, 1, -10, -5, 8, 4}};
const plot::Sine kSine{Ext(7), decimal(1.5L)};
const plot::Cosine kCosine{decimal(8.5L), decimal(0.75L)};
const plot::Root kRoot{Ext(12)};
const plot::SineCosine kSineCosine{Ext(4), Ext(2), decimal(5.5L), decimal(0.5L)};
const plot::Polynomial7 kPolynomial7{{decimal(0.0001L), decimal(-0.0005L), decimal(-0.01L),
                                      decimal(0.05L), decimal(0.2L), decimal(-1.5L), Ext(-1),
                                      decimal(2.5L)}};

template <class F>
void curveCommand(benchmark::State& state, F f) {
    plot::TPlotState plotState;
    plot::Surface surface(plot::kWhite);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const bool ready = plot::initPlot(plotState, surface, kDefaultBounds);
        benchmark::DoNotOptimize(ready);
        benchmark::DoNotOptimize(plot::plotkurve(plotState, surface, f));
        benchmark::ClobberMemory();
    }
    bench::reportInFills(state, start);
}
BENCHMARK_CAPTURE(curveCommand, main_polynomial, kMainPolynomial)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveCommand, sine, kSine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveCommand, cosine, kCosine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveCommand, root, kRoot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveCommand, sine_plus_cosine, kSineCosine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveCommand, polynomial7, kPolynomial7)->Unit(benchmark::kMicrosecond);

}  // namespace
