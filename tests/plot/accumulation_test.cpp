// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/accumulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace plot {
namespace {

// Checks that an Accumulation reproduces, bit for bit, the values that come from adding a step
// over and over with a rounding at each addition. It hands out its sequence as runs, each an
// arithmetic progression whose elements are computed from an index. Short sequences are written
// out in full and compared with a plain loop. Sequences too long for that are checked at sampled
// indices and at the joints between runs.
constexpr long double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr long double kInt32Max = std::numeric_limits<std::int32_t>::max();

// The sums taken one by one, as the grid's loop takes them.
std::vector<long double> summed(long double start, long double step, long double bound) {
    std::vector<long double> values;
    // Each sum carries the rounding of all the sums before it, so start + k * step would not be a
    // valid replacement. The bound is inclusive, and a start above it gives an empty list.
    for (long double s = start; s <= bound; s = s + step) values.push_back(s);
    return values;
}

std::vector<long double> expanded(long double start, long double step, long double bound) {
    std::vector<long double> values;
    Accumulation sequence(start, step, bound);
    while (const std::optional<Progression> run = sequence.next()) {
        // last is the index of the final element, not a count, so a run always holds last + 1
        // values and an empty sequence must yield no run at all.
        for (std::uint64_t k = 0; k <= run->last; ++k) values.push_back(run->at(k));
    }
    return values;
}

// The step is width / count. The bound stands on its own and need not equal start + width.
struct Sequence {
    const char* name;
    long double start;
    long double width;
    long double count;
    long double bound;
};

std::string describe(const Sequence& s) {
    return std::string(s.name) + ": " + std::to_string(double(s.start)) + " + " +
           std::to_string(double(s.width)) + " / " + std::to_string(double(s.count)) + " up to " +
           std::to_string(double(s.bound));
}

TEST(Accumulation, RunsHoldExactlyTheSumsTakenOneByOne) {
    const Sequence cases[] = {
        {"eleven divisions end just above the bound", -10, 20, 11, 10},
        {"three divisions land on the bound", -10, 20, 3, 10},
        {"a million divisions", -10, 20, 1000000, 10},
        {"a prime count", -10, 20, 999983, 10},
        {"across zero through many binades", -1000, 2000, 6007, 1000},
        {"starting at zero", 0, 7, 100003, 7},
        {"positive only", 1, 1, 300007, 2},
        {"negative only", -5, 4, 300007, -1},
        {"steps wider than the range", kInt32Min, kInt32Max, 1, kInt32Max},
        {"one element", 3, 1, 1, 3},
        {"bound below the start", 4, 1, 1, 3},
        {"near the upper 32-bit end", kInt32Max - 3, 3, 1000003, kInt32Max},
        {"near the lower 32-bit end", kInt32Min, 1, 2147483647, kInt32Min + 0.0001L},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(describe(c));
        const long double step = c.width / c.count;
        // Vector equality compares the lengths and every value without tolerance, so one
        // differently rounded sum fails the case.
        EXPECT_EQ(expanded(c.start, step, c.bound), summed(c.start, step, c.bound));
    }
}

TEST(Accumulation, ElevenDivisionsLeaveOutTheBound) {
    const std::vector<long double> values = expanded(-10, 20.0L / 11, 10);
    // Exact arithmetic would give 12 values, the twelfth being 10. The rounded sums overshoot 10
    // slightly, so only 11 remain.
    ASSERT_EQ(values.size(), 11u);
    EXPECT_LT(values.back(), 10.0L);
    EXPECT_GT(values.back() + 20.0L / 11, 10.0L);
}

// Random starts, widths and counts, as the grid meets them: 32-bit bounds and
// steps of width / count, kept short enough to sum one by one.
TEST(Accumulation, MatchesTheSumsForRandomSequences) {
    std::mt19937_64 random(7340033);
    const auto uniform = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    for (int i = 0; i < 400; ++i) {
        // Drawing the exponent rather than the value makes small starts as frequent as large ones.
        // The top exponent, 31, gives starts over the whole 32-bit range.
        const std::int64_t magnitude = std::int64_t{1} << uniform(0, 31);
        const std::int64_t start = uniform(-magnitude, magnitude - 1);
        const std::int64_t width = uniform(1, std::min<std::int64_t>(kInt32Max, 4 * magnitude));
        const std::int64_t count = uniform(1, 100000);
        const long double step = static_cast<long double>(width) / count;
        // Caps the sequence at about 50000 steps and at the 32-bit maximum. Width 100 with count
        // 100000 has step 0.001 and stops 50 above the start.
        const long double bound =
            std::min<long double>(kInt32Max, start + std::min<long double>(step * 50000, width));
        SCOPED_TRACE(std::to_string(start) + " + " + std::to_string(width) + " / " +
                     std::to_string(count));
        ASSERT_EQ(expanded(start, step, bound), summed(start, step, bound));
    }
}

// Sequences far too long to sum one by one: every run must continue the sum
// from the end of the one before, each checked step inside a run must be the
// rounded sum, and the last element must be the last one within the bound.
TEST(Accumulation, LongSequencesComeInFewRunsThatFollowTheSums) {
    const Sequence cases[] = {
        {"default bounds, largest count", -10, 20, kInt32Max, 10},
        {"widest bounds, old width 20", kInt32Min, 20, kInt32Max, kInt32Max},
        {"widest bounds, width 1", kInt32Min, 1, kInt32Max, kInt32Max},
        {"widest bounds, a million", kInt32Min, kInt32Max, 1000000, kInt32Max},
    };
    std::mt19937_64 random(65537);
    for (const Sequence& c : cases) {
        SCOPED_TRACE(describe(c));
        const long double step = c.width / c.count;
        Accumulation sequence(c.start, step, c.bound);
        long double expectedFirst = c.start;
        int runs = 0;
        long double last = 0;
        while (const std::optional<Progression> run = sequence.next()) {
            ++runs;
            ASSERT_EQ(run->first, expectedFirst);
            std::vector<std::uint64_t> probes = {0, run->last / 2};
            // The guard matters because last is unsigned: for a run of one element, last - 1 would
            // wrap to a huge index.
            if (run->last >= 1) probes.push_back(run->last - 1);
            for (int p = 0; p < 4 && run->last >= 1; ++p) {
                probes.push_back(
                    std::uniform_int_distribution<std::uint64_t>(0, run->last - 1)(random));
            }
            for (const std::uint64_t k : probes) {
                // A pair needs a successor inside the same run. The step across to the next run is
                // covered by expectedFirst.
                if (k >= run->last) continue;
                ASSERT_EQ(run->at(k + 1), run->at(k) + step) << "index " << k;
            }
            last = run->at(run->last);
            expectedFirst = last + step;
        }
        EXPECT_LE(last, c.bound);
        EXPECT_GT(last + step, c.bound);
        // Width 1 over the widest bounds has roughly 9.2e18 elements, so the test can only finish
        // if runs cover long stretches.
        EXPECT_LT(runs, 600);
    }
}

}  // namespace
}  // namespace plot
