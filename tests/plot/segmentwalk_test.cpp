// SPDX-License-Identifier: GPL-3.0-or-later
// The 64-bit walk taken for small endpoints finds exactly the visible steps of
// the 128-bit walk that serves every endpoint.
#include "plot/segmentwalk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>

namespace plot::segmentwalk {

// Random segments are turned into walks along their longer axis, and the visible run computed in
// 64-bit arithmetic must equal the one computed in 128 bits. A fixed seed makes a failing segment
// repeatable, and the mismatch report prints its endpoints along with both runs. Coordinates are
// mixed from near the surface, from a spread and from the edge of the narrow range. Final counts
// stop the test from passing on segments that hardly touch the surface.
void PrintTo(const VisibleRun& r, std::ostream* os) {
    *os << "steps " << r.first << " + " << r.count << ", offset " << r.offset << " rest "
        << r.remainder;
}

namespace {

// Puts the longer axis first, with x winning a tie, and passes lengths as magnitudes beside a
// sign. For (0, 0) to (2, -5), dx is 2 and dy is -5, so y leads: {0, -1, 0, 1, 5, 2}.
Walk walkOf(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) {
    const auto sign = [](std::int64_t v) { return (v > 0) - (v < 0); };
    const std::int64_t dx = bx - ax;
    const std::int64_t dy = by - ay;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    if (adx >= ady) return {ax, sign(dx), ay, sign(dy), adx, ady};
    return {ay, sign(dy), ax, sign(dx), ady, adx};
}

TEST(SegmentWalk, NarrowPathFindsTheStepsOfTheWidePath) {
    constexpr std::int64_t kMax = kNarrowLimit - 1;
    struct Spread {
        const char* name;
        std::int64_t low, high;
    };
    const Spread spreads[] = {
        {"around the surface", -50, 350},
        {"thousands of pixels", -5000, 5300},
        {"millions", -4000000, 4000000},
        {"up to the limit", -kMax, kMax},
    };
    std::mt19937_64 random(28);
    std::uniform_int_distribution<std::int64_t> onSurface(-2, 302);
    std::uniform_int_distribution<std::int64_t> extreme(kMax - 3, kMax);
    std::size_t segments = 0;
    std::size_t pixels = 0;
    for (const Spread& spread : spreads) {
        std::uniform_int_distribution<std::int64_t> coordinate(spread.low, spread.high);
        for (int i = 0; i < 100000; ++i) {
            std::int64_t c[4];
            for (std::int64_t& v : c) {
                // Each coordinate draws its own source, so one segment can join a point on the
                // surface to one at the limit.
                switch (random() % 8) {
                    case 0:
                        v = onSurface(random);
                        break;
                    case 1:
                        v = extreme(random) * (random() % 2 == 0 ? 1 : -1);
                        break;
                    default:
                        v = coordinate(random);
                }
            }
            // Equal endpoints would give a walk with no steps and no direction.
            if (c[0] == c[2] && c[1] == c[3]) continue;
            const Walk w = walkOf(c[0], c[1], c[2], c[3]);
            const VisibleRun narrow = visibleRun<std::int64_t>(w);
            ASSERT_EQ(narrow, visibleRun<Wide>(w)) << spread.name << ": (" << c[0] << ", " << c[1]
                                                   << ") -> (" << c[2] << ", " << c[3] << ")";
            ++segments;
            pixels += static_cast<std::size_t>(narrow.count);
        }
    }
    // The four spreads give 400000 tries, so this tolerates under 10000 skipped as zero length.
    EXPECT_GT(segments, 390000u);
    EXPECT_GT(pixels, 1000000u) << "too few of the segments reach the surface to prove much";
}

}  // namespace
}  // namespace plot::segmentwalk
