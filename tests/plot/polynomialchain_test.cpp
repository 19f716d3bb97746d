// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomials check their chain of operations once, at its end: against
// the same chain with every operation checked, they give the same value or
// fail with the same kind, also where an overflow runs on into a NaN.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <variant>

#include "plot/extended.h"
#include "plot/functions.h"

namespace plot {
namespace {

using Outcome = std::variant<long double, FailureKind>;

template <class F>
Outcome outcomeOf(F f) {
    try {
        return f().value();
    } catch (const ArithmeticError& e) {
        return e.kind();
    }
}

// Every operation an Ext operation, which checks its own result.
template <std::size_t N>
Ext everyOperationChecked(const std::array<Ext, N>& c, Ext x) {
    constexpr int kDegree = static_cast<int>(N) - 1;
    const auto term = [&](Ext coefficient, int degree) {
        Ext t = coefficient;
        for (int i = 0; i < degree; ++i) t = t * x;
        return t;
    };
    Ext sum = term(c[0], kDegree);
    for (int degree = kDegree - 1; degree >= 1; --degree)
        sum = sum + term(c[static_cast<std::size_t>(kDegree - degree)], degree);
    return sum + c[N - 1];
}

TEST(PolynomialChain, OverflowsRunningIntoNaNStillFailAsOverflow) {
    // -inf from the highest term, +inf from the next: their sum is NaN.
    Polynomial7 seven;
    seven.c = {-Ext(1), Ext(1), Ext(0), Ext(0), Ext(0), Ext(0), Ext(0), Ext(0)};
    EXPECT_EQ(outcomeOf([&] { return seven(Ext::fromRaw(0x1p3000L)); }),
              Outcome(FailureKind::Overflow));
    const Polynomial5 five{{INT32_MIN, INT32_MAX, 0, 0, 0, 0}};
    EXPECT_EQ(outcomeOf([&] { return five(Ext::fromRaw(0x1p4000L)); }),
              Outcome(FailureKind::Overflow));
    // Overflow in a middle term, the sum then infinite.
    const Polynomial5 middle{{0, 0, 1, 0, 0, 5}};
    EXPECT_EQ(outcomeOf([&] { return middle(Ext::fromRaw(0x1p6000L)); }),
              Outcome(FailureKind::Overflow));
}

TEST(PolynomialChain, AgreesWithEveryOperationCheckedOverRandomPolynomials) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> exponent(-3300, 3300);
    std::uniform_real_distribution<long double> mantissa(-1.0L, 1.0L);
    std::uniform_int_distribution<std::int32_t> integer(INT32_MIN, INT32_MAX);
    const auto anyValue = [&] {
        if (random() % 8 == 0) return Ext(0);
        return Ext::fromRaw(std::ldexp(mantissa(random), exponent(random)));
    };
    int failures = 0;
    for (int i = 0; i < 200000; ++i) {
        Polynomial7 p7;
        for (Ext& c : p7.c) c = anyValue();
        Polynomial5 p5;
        std::array<Ext, 6> exact;
        for (std::size_t k = 0; k < exact.size(); ++k) {
            p5.c[k] = random() % 4 == 0 ? 0 : integer(random);
            exact[k] = Ext(p5.c[k]);
        }
        const Ext x = anyValue();
        const Outcome seven = outcomeOf([&] { return p7(x); });
        ASSERT_EQ(seven, outcomeOf([&] { return everyOperationChecked(p7.c, x); })) << i;
        const Outcome five = outcomeOf([&] { return p5(x); });
        ASSERT_EQ(five, outcomeOf([&] { return everyOperationChecked(exact, x); })) << i;
        failures +=
            std::holds_alternative<FailureKind>(seven) + std::holds_alternative<FailureKind>(five);
    }
    EXPECT_GT(failures, 20000) << "too few overflows among the random polynomials";
}

}  // namespace
}  // namespace plot
