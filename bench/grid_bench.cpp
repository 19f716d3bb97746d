// SPDX-License-Identifier: GPL-3.0-or-later
// The helper-point grid at small and huge counts, on the default bounds and on
// the widest bounds left by a failed set-up over old scales, each read beside a
// bare clear of the surface measured in the same run (counter "fills").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "clearfloor.h"
#include "plot/grid.h"
#include "plot/plotstate.h"
#include "plot/surface.h"
#include "tests/support/plotstates.h"

namespace {

using plot::TPlotState;

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A set-up of -10 … oldWidth - 10 succeeded, then one with the widest bounds
// failed: the scales are old and narrow, the bounds span 2^32 units.
TPlotState afterFailedWideSetUp(std::int32_t oldWidth, std::int32_t count) {
    TPlotState s;
    s.bereit = plot::kBereit;
    s.hilfspunkte = count;
    s.xlaenge = s.ylaenge = oldWidth;
    s.xfaktor = s.yfaktor = plot::Ext(300) / plot::Ext(oldWidth);
    s.xnull = 10 * s.xfaktor;
    s.ynull = -10 * s.yfaktor + 300;
    s.xmin = s.ymin = kInt32Min;
    s.xmax = s.ymax = kInt32Max;
    return s;
}

BENCHMARK(bench::bareClear)->Unit(benchmark::kMicrosecond);
BENCHMARK(bench::memsetSurface)->Unit(benchmark::kMicrosecond);

void helperGrid(benchmark::State& state, TPlotState plotState) {
    plot::Surface surface(plot::kWhite);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        plot::drawHelperGrid(plotState, surface);
        benchmark::ClobberMemory();
    }
    bench::reportInFills(state, start);
}
BENCHMARK_CAPTURE(helperGrid, default_20, plotstates::defaultSetUp(20))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(helperGrid, default_1000, plotstates::defaultSetUp(1000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(helperGrid, default_1e6, plotstates::defaultSetUp(1000000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(helperGrid, default_max, plotstates::defaultSetUp(kInt32Max))
    ->Unit(benchmark::kMicrosecond);
// 15 pixels per unit over 2^32 units: the points wrap around 15 times per axis.
BENCHMARK_CAPTURE(helperGrid, wide_old20_1, afterFailedWideSetUp(20, 1))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(helperGrid, wide_old20_max, afterFailedWideSetUp(20, kInt32Max))
    ->Unit(benchmark::kMicrosecond);
// 300 pixels per unit: 300 wrap windows per axis. At 599 divisions the pixel
// step is just above half a pixel, so every point near the surface is visited:
// the slowest count found.
BENCHMARK_CAPTURE(helperGrid, wide_old1_599, afterFailedWideSetUp(1, 599))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(helperGrid, wide_old1_601, afterFailedWideSetUp(1, 601))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(helperGrid, wide_old1_max, afterFailedWideSetUp(1, kInt32Max))
    ->Unit(benchmark::kMicrosecond);
// A tiny old scale: the whole range maps to a few hundred pixels.
BENCHMARK_CAPTURE(helperGrid, wide_oldmax_max, afterFailedWideSetUp(kInt32Max, kInt32Max))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
