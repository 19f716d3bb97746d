// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks that do not depend on the program, beside each case's own
// floor: one bare clear of the surface, the least work any redraw did before
// the fill learnt to whiten only what was drawn (all 301 x 301 pixels set to
// white, row after row), and memset of the surface, the physical limit.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "plot/surface.h"

namespace bench {

/// Pixels the size and layout of a surface's, for the bare clear.
using ClearedPixels = std::array<std::uint32_t, plot::Surface::kSize * plot::Surface::kSize>;

inline void clearAll(ClearedPixels& pixels) {
    pixels.fill(0xFF000000u | plot::kWhite);
    benchmark::ClobberMemory();
}

/// The benchmark case bench/run reads every ratio against.
inline void bareClear(benchmark::State& state) {
    const auto pixels = std::make_unique<ClearedPixels>();
    for (auto _ : state) clearAll(*pixels);
}

/// The physical limit beside it: the surface's bytes set by memset, which
/// the C library does with the widest stores the processor has. (White is
/// 0xFFFFFFFF, so one byte value gives the whole word.)
inline void memsetSurface(benchmark::State& state) {
    static_assert((0xFF000000u | plot::kWhite) == 0xFFFFFFFFu);
    const auto pixels = std::make_unique<ClearedPixels>();
    for (auto _ : state) {
        std::memset(pixels->data(), 0xFF, sizeof(*pixels));
        benchmark::ClobberMemory();
    }
}

/// Seconds of one bare clear, the best of a few batches, measured once per run.
inline double fillSeconds() {
    static const double seconds = [] {
        const auto pixels = std::make_unique<ClearedPixels>();
        constexpr int kFills = 20000;
        double best = std::numeric_limits<double>::max();
        for (int batch = 0; batch < 5; ++batch) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kFills; ++i) clearAll(*pixels);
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
