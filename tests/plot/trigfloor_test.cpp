// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' floor of an unreduced sine call (bench/trigfloor.h) gives the
// program's sine bit for bit over the whole range it stands for, so a ratio read
// against it cannot come from a floor that computes less.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "bench/trigfloor.h"
#include "plot/trig.h"

namespace {

bool sameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(TrigFloor, UnreducedSineHasTheSineBits) {
    std::mt19937_64 generator(20270104);
    // Every binade from 2^-32 up to pi/4 (the last one cut at 0.78125), both signs,
    // plus the ends of the range the floor stands for.
    for (int binade = -32; binade <= -1; ++binade) {
        const long double top = binade == -1 ? 1.5625L : 2.0L;
        std::uniform_real_distribution<long double> significand(1.0L, top);
        for (int i = 0; i < 2000; ++i) {
            const long double x = std::ldexp(significand(generator), binade);
            for (const long double v : {x, -x}) {
                ASSERT_TRUE(sameBits(bench::floor::unreducedSine(v), plot::trig::sine(v)))
                    << static_cast<double>(v);
            }
        }
    }
    for (const long double v : {0x1p-32L, 0.78L, 0.78125L, -0.78125L, 0x1.fffffffffffffffep-2L}) {
        EXPECT_TRUE(sameBits(bench::floor::unreducedSine(v), plot::trig::sine(v)))
            << static_cast<double>(v);
    }
}

}  // namespace
