// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring the shown curve: its 301 column values and the landmarks between
// them, each zero refined by bisection. It runs once on entering the mode and
// again after every redraw while exploring, so it must stay well under a
// millisecond; the text of one step, which every arrow key asks for; and the
// braille line of the key that asks for it.
// Read beside a bare clear of the surface measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "clearfloor.h"
#include "plot/brailleline.h"
#include "plot/coordinates.h"
#include "plot/explore.h"
#include "plot/extended.h"
#include "plot/functions.h"
#include "plot/plotstate.h"
#include "plot/showncurve.h"
#include "plot/surface.h"

namespace {

using plot::Ext;

plot::DrawnCurve drawnOnDefaultWindow(const plot::CurveFunction& function) {
    plot::TPlotState state;
    plot::Surface surface(plot::kWhite);
    plot::initPlot(state, surface, {"-10", "10", "-10", "10"});
    return {function, state};
}

// Many landmarks: the waves cross the axis often, the polynomials leave and
// re-enter the picture and turn inside it.
const plot::Polynomial5 kMainPolynomial{{2, 1, -10, -5, 8, 4}};
const plot::Sine kSine{Ext(7), Ext::fromRaw(1.5L)};
const plot::Root kRoot{Ext(12)};
const plot::SineCosine kSineCosine{Ext(4), Ext(2), Ext::fromRaw(5.5L), Ext::fromRaw(0.5L)};
const plot::Polynomial7 kPolynomial7{
    {Ext(1), Ext(0), Ext(-14), Ext(0), Ext(49), Ext(0), Ext(-36), Ext(0)}};

template <class F>
void explore(benchmark::State& state, F f) {
    const plot::DrawnCurve curve = drawnOnDefaultWindow(f);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        plot::Exploration exploration = plot::explore(curve);
        benchmark::DoNotOptimize(exploration);
        benchmark::ClobberMemory();
    }
    bench::reportInFills(state, start);
}
BENCHMARK_CAPTURE(explore, main_polynomial, kMainPolynomial)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explore, sine, kSine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explore, root, kRoot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explore, sine_plus_cosine, kSineCosine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explore, polynomial7, kPolynomial7)->Unit(benchmark::kMicrosecond);

// Every column in turn, as holding the arrow key walks them.
void exploreStepText(benchmark::State& state) {
    const plot::Exploration exploration = plot::explore(drawnOnDefaultWindow(kSine));
    std::int32_t column = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plot::stepText(exploration, column, ","));
        column = (column + 1) % plot::kExploredColumns;
    }
}
BENCHMARK(exploreStepText)->Unit(benchmark::kMicrosecond);

// The braille line at every column in turn, as the key asks for it.
void exploreBrailleLine(benchmark::State& state) {
    const plot::Exploration exploration = plot::explore(drawnOnDefaultWindow(kSine));
    std::int32_t column = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plot::brailleLine(exploration, column));
        column = (column + 1) % plot::kExploredColumns;
    }
}
BENCHMARK(exploreBrailleLine)->Unit(benchmark::kMicrosecond);

}  // namespace
