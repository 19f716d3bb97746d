// SPDX-License-Identifier: GPL-3.0-or-later
// Round against its definition over the whole range, its fast path below 2^61
// and the general one beyond: the nearest integer, ties to even (rintl), and a
// failure where that integer leaves 64 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "plot/extended.h"

namespace plot {
namespace {

std::optional<std::int64_t> byDefinition(long double v) {
    const long double r = std::rintl(v);
    if (r < -0x1p63L || r >= 0x1p63L) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

std::optional<std::int64_t> rounded(long double v) {
    try {
        return round64(Ext::fromRaw(v));
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(e.kind(), FailureKind::InvalidOperation) << v;
        return std::nullopt;
    }
}

TEST(Round, AgreesWithNearestTiesToEvenAcrossEveryBinade) {
    std::mt19937_64 random(63);
    std::uniform_real_distribution<long double> mantissa(1.0L, 2.0L);
    for (int exponent = -3; exponent <= 65; ++exponent) {
        for (int i = 0; i < 4000; ++i) {
            long double v = std::ldexp(mantissa(random), exponent);
            // Every other value a half-integer, the ties.
            if (i % 2 == 1 && exponent < 63) v = std::floor(v) + 0.5L;
            for (long double signedValue : {v, -v}) {
                ASSERT_EQ(rounded(signedValue), byDefinition(signedValue)) << signedValue;
            }
        }
    }
    for (long double edge :
         {0x1p63L - 0.5L, 0x1p63L - 1.0L, -0x1p63L, -0x1p63L - 1.0L,
          std::nextafter(0x1p63L - 0.5L, 0.0L), 0x1p62L + 0.5L, -0x1p62L - 0.5L, 0x1p61L, -0x1p61L,
          0x1p61L - 0.5L, -0x1p61L + 0.5L, std::nextafter(0x1p61L, 0.0L),
          std::nextafter(-0x1p61L, 0.0L), 0.5L, -0.5L, 1.5L, -2.5L}) {
        EXPECT_EQ(rounded(edge), byDefinition(edge)) << edge;
    }
}

}  // namespace
}  // namespace plot
