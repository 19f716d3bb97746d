// SPDX-License-Identifier: GPL-3.0-or-later
// The extended sine and cosine against libquadmath's sinq and cosq (113-bit
// significand, so their own error is 2^-49 of our last place) and against the
// 128-bit values that tools/trig-tables computed with mpmath for the arguments
// closest to multiples of pi/2.
//
// Measured on 2026-12-24 (each test prints its own figures):
//   10^7 random arguments in ten shards: sin at most 0.783 ulp, cos at most 0.809 ulp;
//   1764 arguments at and beside the 126 hard cases: at most 0.504 ulp;
//   4 * 10^5 arguments within 2^-30 ... 2^-8 of a multiple of pi/2: at most 0.500 ulp.
//   Of the 2 * 10^7 random results, 3.2 % differ from glibc's sinl and cosl, each by
//   one unit in the last place.
#include "plot/trig.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>

#include "plot/trigtables.h"
#include "tests/plot/trighardcases.h"

namespace plot::trig {
namespace {

using Quad = __float128;

// |got - exact| in units of the last place of the binade of the exact value.
double ulpError(long double got, Quad exact) {
    int binade = 0;
    frexpq(fabsq(exact), &binade);
    const Quad ulp = ldexpq(1, std::max(binade - 64, -16445));
    return static_cast<double>(fabsq(static_cast<Quad>(got) - exact) / ulp);
}

// got - other in units of the last place of other.
double ulpDistance(long double got, long double other) {
    return ulpError(got, static_cast<Quad>(other));
}

struct Worst {
    double sine = 0;
    double cosine = 0;
    void add(long double x) {
        sine = std::max(sine, ulpError(trig::sine(x), sinq(x)));
        cosine = std::max(cosine, ulpError(trig::cosine(x), cosq(x)));
    }
};

// A random argument: one in eight from the binades below 2^-32 down to the
// denormals, the others spread evenly over the binades 2^-32 ... 2^62; either sign.
long double randomArgument(std::mt19937_64& generator) {
    const auto significand = static_cast<long double>(generator() | (std::uint64_t{1} << 63));
    const bool tiny = generator() % 8 == 0;
    const int binade = tiny ? -16446 + static_cast<int>(generator() % (16446 - 32))
                            : -32 + static_cast<int>(generator() % 95);
    const long double x = std::ldexp(significand, binade - 63);
    return (generator() & 1u) != 0 ? -x : x;
}

constexpr int kShards = 10;
constexpr int kArgumentsPerShard = 1'000'000;

class RandomArguments : public testing::TestWithParam<int> {};

TEST_P(RandomArguments, AreWithinOneUlpOfQuadPrecision) {
    std::mt19937_64 generator(20261224u + static_cast<unsigned>(GetParam()));
    Worst worst;
    long differsFromLibrary = 0;
    double largestDifference = 0;
    for (int i = 0; i < kArgumentsPerShard; ++i) {
        const long double x = randomArgument(generator);
        worst.add(x);
        const long double s = trig::sine(x), c = trig::cosine(x);
        differsFromLibrary += (s != std::sin(x)) + (c != std::cos(x));
        largestDifference =
            std::max({largestDifference, ulpDistance(s, std::sin(x)), ulpDistance(c, std::cos(x))});
    }
    std::cout << "shard " << GetParam() << ": " << kArgumentsPerShard << " arguments, sin at most "
              << worst.sine << " ulp, cos at most " << worst.cosine << " ulp; "
              << differsFromLibrary << " of " << 2 * kArgumentsPerShard
              << " results differ from sinl/cosl, by at most " << largestDifference << " ulp\n";
    EXPECT_LE(worst.sine, 1.0);
    EXPECT_LE(worst.cosine, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomArguments, testing::Range(0, kShards));

TEST(Trig, HardCasesOfTheReductionAreWithinOneUlp) {
    Worst worst;
    int checked = 0;
    for (const auto& h : trighardcases::kHardCases) {
        const Quad sine = static_cast<Quad>(h.sinHi) + h.sinLo;
        const Quad cosine = static_cast<Quad>(h.cosHi) + h.cosLo;
        // The two references agree far below our last place.
        EXPECT_LE(fabsq(sinq(h.x) - sine), ldexpq(fabsq(sine), -100)) << static_cast<double>(h.x);
        EXPECT_LE(fabsq(cosq(h.x) - cosine), ldexpq(fabsq(cosine), -100))
            << static_cast<double>(h.x);
        for (const long double sign : {1.0L, -1.0L}) {
            const long double x = sign * h.x;
            worst.sine = std::max(worst.sine, ulpError(trig::sine(x), sign * sine));
            worst.cosine = std::max(worst.cosine, ulpError(trig::cosine(x), cosine));
            long double below = x, above = x;
            for (int step = 0; step < 3; ++step) {
                below = std::nextafter(below, 0.0L);
                above = std::nextafter(above, 2 * x);
                worst.add(below);
                worst.add(above);
            }
            checked += 7;
        }
    }
    std::cout << checked << " arguments at and beside the hard cases: sin at most " << worst.sine
              << " ulp, cos at most " << worst.cosine << " ulp\n";
    EXPECT_LE(worst.sine, 1.0);
    EXPECT_LE(worst.cosine, 1.0);
}

// Below 2^21 the quick reduction gives way to the integer one within 2^-19 of a
// multiple of pi/2; arguments from 2^-30 to 2^-8 away cross that border.
TEST(Trig, ArgumentsNearMultiplesOfHalfPiAreWithinOneUlp) {
    const Quad halfPi = acosq(-1) / 2;
    std::mt19937_64 generator(1224u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Worst worst;
    constexpr int kCount = 400'000;
    for (int i = 0; i < kCount; ++i) {
        const auto k = static_cast<std::int64_t>(1 + generator() % 1'335'000);
        const Quad offset = ldexpq(1 + unit(generator), -8 - static_cast<int>(generator() % 23));
        const Quad nearMultiple = k * halfPi + ((generator() & 1u) != 0 ? offset : -offset);
        worst.add(static_cast<long double>(nearMultiple));
    }
    std::cout << kCount << " arguments near multiples of pi/2: sin at most " << worst.sine
              << " ulp, cos at most " << worst.cosine << " ulp\n";
    EXPECT_LE(worst.sine, 1.0);
    EXPECT_LE(worst.cosine, 1.0);
}

TEST(Trig, SmallArgumentsGiveThemselvesAndOne) {
    const long double denormal = std::numeric_limits<long double>::denorm_min();
    for (const long double x : {0.0L, denormal, 0x1p-16000L, 0x1p-40L, 0x1.fffffffep-33L}) {
        for (const long double v : {x, -x}) {
            EXPECT_EQ(trig::sine(v), v) << static_cast<double>(v);
            EXPECT_EQ(std::signbit(trig::sine(v)), std::signbit(v));
            EXPECT_EQ(trig::cosine(v), 1.0L) << static_cast<double>(v);
        }
    }
}

// The constants against libquadmath's pi, to its 113 bits (the reduction's hard
// cases above exercise the bits of 2/pi beyond them).
TEST(Trig, ConstantsAreTheBitsOfPi) {
    const Quad pi = acosq(-1);
    const auto& twoOverPi = trigtables::kTwoOverPi;
    const Quad leading = ldexpq(static_cast<Quad>(twoOverPi[0]), -64) +
                         ldexpq(static_cast<Quad>(twoOverPi[1]), -128);
    EXPECT_LE(fabsq(leading - 2 / pi), ldexpq(1, -110));
    const auto& halfPi = trigtables::kHalfPi;
    const Quad half =
        ldexpq(static_cast<Quad>(halfPi[0]), -63) + ldexpq(static_cast<Quad>(halfPi[1]), -127);
    EXPECT_LE(fabsq(half - pi / 2), ldexpq(1, -110));
    const Quad pieces = static_cast<Quad>(trigtables::kHalfPi1) + trigtables::kHalfPi2 +
                        static_cast<Quad>(trigtables::kHalfPi3);
    EXPECT_LE(fabsq(pieces - pi / 2), ldexpq(1, -110));
    EXPECT_EQ(trigtables::kTwoOverPiExtended, static_cast<long double>(2 / pi));
}

}  // namespace
}  // namespace plot::trig
