// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "plot/messages.h"

namespace plot {
namespace {

// Checks the extended number type at its limits: which operations raise ArithmeticError, with
// which kind and message, and which extreme inputs pass without one. failureOf runs an operation
// and returns the kind it failed with; if nothing is thrown it records a test failure and returns
// InvalidOperation just to have a value. The rounding test uses it, while the message test catches
// the error itself to read its text. The expected values rely on long double having a 64-bit
// significand.
FailureKind failureOf(auto&& operation) {
    try {
        operation();
    } catch (const ArithmeticError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no failure";
    return FailureKind::InvalidOperation;
}

TEST(Extended, FailuresCarryTheirKindAndMessage) {
    const Ext huge = Ext::fromRaw(0x1p16000L);
    struct Case {
        const char* name;
        FailureKind kind;
        const char* message;
        // A plain function pointer, so the lambdas cannot capture anything and get the huge number
        // as their argument.
        Ext (*operation)(Ext);
    };
    const Case cases[] = {
        {"0/0", FailureKind::InvalidOperation, "Ungültige Gleitkommaoperation",
         [](Ext) { return Ext(0) / Ext(0); }},
        {"1/0", FailureKind::DivisionByZero, "Gleitkommadivision durch Null",
         [](Ext) { return Ext(1) / Ext(0); }},
        {"-1/-0", FailureKind::DivisionByZero, "Gleitkommadivision durch Null",
         [](Ext) { return Ext(-1) / -Ext(0); }},
        {"huge*huge", FailureKind::Overflow, "Gleitkommaüberlauf", [](Ext h) { return h * h; }},
        {"huge+huge", FailureKind::Overflow, "Gleitkommaüberlauf",
         [](Ext h) {
             // huge + huge would be 2^16001 and still fit, and max + huge would round back to max.
             // It is max + max that overflows.
             const Ext max = Ext::fromRaw(std::numeric_limits<long double>::max());
             return max + max + h;
         }},
        {"sqrt(-1)", FailureKind::InvalidOperation, "Ungültige Gleitkommaoperation",
         [](Ext) { return sqrt(Ext(-1)); }},
    };
    for (const Case& c : cases) {
        try {
            c.operation(huge);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const ArithmeticError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.name;
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
}

TEST(Extended, UnderflowAndDenormalsAreNoFailure) {
    // The square, 2^-32000, is far below the smallest denormal and becomes 0.
    const Ext tiny = Ext::fromRaw(0x1p-16000L);
    EXPECT_EQ((tiny * tiny).value(), 0.0L);
    const Ext denormal = Ext::fromRaw(0x1p-16440L);
    EXPECT_GT((denormal + denormal).value(), 0.0L);
    EXPECT_EQ((Ext(1) / Ext(3)).value(), 1.0L / 3.0L);
}

TEST(Extended, RoundIsNearestTiesToEvenWithinSigned64Bits) {
    struct Case {
        long double in;
        std::int64_t out;
    };
    const Case cases[] = {{2.5L, 2},
                          {3.5L, 4},
                          {-0.5L, 0},
                          {-1.5L, -2},
                          {299.5L, 300},
                          {294.5L, 294},
                          {0.49999999L, 0},
                          {-0x1p63L, INT64_MIN},
                          {0x1p63L - 1.0L, INT64_MAX}};
    for (const Case& c : cases) EXPECT_EQ(round64(Ext::fromRaw(c.in)), c.out) << c.in;

    // 2^63 - 0.5 is the subtle one: it is below the limit, but the tie goes to the even neighbour
    // 2^63, which no longer fits.
    for (long double bad : {0x1p63L, 0x1p63L - 0.5L, -0x1p63L - 1.0L, 9.3e18L}) {
        EXPECT_EQ(failureOf([&] { return round64(Ext::fromRaw(bad)); }),
                  FailureKind::InvalidOperation)
            << bad;
    }
}

TEST(Extended, PixelCoordinateIsTheLow32Bits) {
    EXPECT_EQ(lowBits32(0x100000005LL), 5);
    EXPECT_EQ(lowBits32(0xFFFFFFFFLL), -1);
    EXPECT_EQ(lowBits32(-15), -15);
    // Rounding comes first, in 64 bits: the tie goes to 2^32 + 150, and cutting off the upper half
    // leaves 150.
    EXPECT_EQ(pixelOf(Ext::fromRaw(4294967296.0L + 150.5L)), 150);
}

TEST(Extended, TrigonometryGivesZeroFromTwoToTheSixtyThree) {
    const Ext limit = Ext::fromRaw(0x1p63L);
    EXPECT_EQ(sin(limit).value(), 0.0L);
    EXPECT_EQ(cos(limit).value(), 0.0L);
    EXPECT_EQ(sin(-limit).value(), 0.0L);
    EXPECT_EQ(cos(Ext::fromRaw(1e20L)).value(), 0.0L);
    // Still below the limit, so the real sine is computed.
    const Ext below = Ext::fromRaw(0x1p63L - 1024.0L);
    EXPECT_NE(sin(below).value(), 0.0L);
    EXPECT_EQ(cos(Ext(0)).value(), 1.0L);
}

TEST(Extended, SquareRootOfNegativeZeroIsThatZero) {
    const Ext r = sqrt(-Ext(0));
    EXPECT_EQ(r.value(), 0.0L);
    // -0 and 0 compare equal, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(r.value()));
    EXPECT_EQ(sqrt(Ext(4)).value(), 2.0L);
}

}  // namespace
}  // namespace plot
