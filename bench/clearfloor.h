// SPDX-License-Identifier: GPL-3.0-or-later
// The floor every benchmark is read against: one bare clear of the surface,
// the least work any redraw does.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "plot/surface.h"

namespace bench {

/// Seconds of one bare clear, the best of a few batches, measured once per run.
inline double fillSeconds() {
    static const double seconds = [] {
        plot::Surface surface(plot::kWhite);
        constexpr int kFills = 20000;
        double best = std::numeric_limits<double>::max();
        for (int batch = 0; batch < 5; ++batch) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kFills; ++i) {
                surface.fill();
                benchmark::ClobberMemory();
            }
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            best = std::min(best, taken.count() / kFills);
        }
        return best;
    }();
    return seconds;
}

/// The counter "fills": time per iteration since `start`, over one bare clear.
inline void reportInFills(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    state.counters["fills"] =
        benchmark::Counter(taken.count() / fillSeconds(), benchmark::Counter::kAvgIterations);
}

}  // namespace bench
