// SPDX-License-Identifier: GPL-3.0-or-later
// The explored curve's sound: the buffer of a whole sweep (wanted well under
// 20 ms) and the tone of one step (a part of the step's 2 ms), read beside a
// bare clear of the surface measured in the same run (counter "fills").
#include <benchmark/benchmark.h>

#include <chrono>

#include "clearfloor.h"
#include "plot/coordinates.h"
#include "plot/explore.h"
#include "plot/functions.h"
#include "plot/sound.h"
#include "plot/surface.h"

namespace {

// y = x² on the default window, with the landmarks and the stretches above the
// picture a parabola has there.
plot::Exploration parabola() {
    plot::TPlotState state;
    plot::Surface surface(plot::kWhite);
    plot::initPlot(state, surface, {"-10", "10", "-10", "10"});
    return plot::explore(plot::DrawnCurve{plot::Polynomial5{{0, 0, 0, 1, 0, 0}}, state});
}

void soundSweep(benchmark::State& state) {
    const plot::Exploration e = parabola();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(plot::sound::sweep(e));
    bench::reportInFills(state, start);
}
BENCHMARK(soundSweep)->Unit(benchmark::kMillisecond);

void soundStep(benchmark::State& state) {
    const plot::Exploration e = parabola();
    const auto start = std::chrono::steady_clock::now();
    std::int32_t column = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plot::sound::stepTone(e, column));
        column = (column + 37) % plot::kExploredColumns;
    }
    bench::reportInFills(state, start);
}
BENCHMARK(soundStep)->Unit(benchmark::kMicrosecond);

}  // namespace
