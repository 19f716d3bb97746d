// SPDX-License-Identifier: GPL-3.0-or-later
// The six curve commands end to end on the engine: init with the bound texts
// of a fresh window (clear, read, derive, axes), then the 101 samples and the
// polyline of the command's function. Every keystroke in a spin edit and every
// bar step runs one of them. Each is read against its floor (curveFloor/…: the
// least work that gives the same pixels, bench/curvefloor.h) measured in the
// same run, and beside the bare clear and the memset of the surface.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "clearfloor.h"
#include "curvecases.h"
#include "curvefloor.h"
#include "plot/coordinates.h"
#include "plot/curve.h"
#include "plot/plotstate.h"
#include "plot/surface.h"

namespace {

using namespace bench::curves;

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

template <class F>
void curveFloor(benchmark::State& state, F f) {
    const bench::floor::Frame frame = bench::floor::frameOf(kDefaultBounds);
    const auto pixels = std::make_unique<bench::floor::Pixels>();
    const auto g = bench::floor::floorOf(f);
    for (auto _ : state) {
        bench::floor::curve(frame, *pixels, g);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(curveFloor, main_polynomial, kMainPolynomial)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveFloor, sine, kSine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveFloor, cosine, kCosine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveFloor, root, kRoot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveFloor, sine_plus_cosine, kSineCosine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curveFloor, polynomial7, kPolynomial7)->Unit(benchmark::kMicrosecond);

}  // namespace
