// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/functiontext.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace plot {
namespace {

// Compares whole strings, so the spacing, the order of the terms and the closing "*a" term are all
// fixed exactly.
TEST(FunctionText, JoinsTheSixCoefficientsWithTheirTerms) {
    struct Case {
        std::array<std::int32_t, 6> c;
        const char* text;
    };
    // Zero and one coefficients are still written out, and a negative one keeps the plus before
    // it, as in "1*x^5 + -2*x^4". The last row takes both ends of the 32-bit range.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, "0*x^5 + 0*x^4 + 0*x^3 + 0*x^2 + 0*x + 0*a"},
        {{1, -2, 0, 0, 0, 7}, "1*x^5 + -2*x^4 + 0*x^3 + 0*x^2 + 0*x + 7*a"},
        {{1, 2, 3, 4, 5, 6}, "1*x^5 + 2*x^4 + 3*x^3 + 4*x^2 + 5*x + 6*a"},
        {{-100, -100, -100, -100, -100, -100},
         "-100*x^5 + -100*x^4 + -100*x^3 + -100*x^2 + -100*x + -100*a"},
        {{250, 0, 0, 0, 0, -1}, "250*x^5 + 0*x^4 + 0*x^3 + 0*x^2 + 0*x + -1*a"},
        {{INT32_MIN, INT32_MAX, 0, 0, 10, -10},
         "-2147483648*x^5 + 2147483647*x^4 + 0*x^3 + 0*x^2 + 10*x + -10*a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(functionText(c.c), c.text);
    }
}

}  // namespace
}  // namespace plot
