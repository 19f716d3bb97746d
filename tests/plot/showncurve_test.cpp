// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/showncurve.h"

#include <gtest/gtest.h>

#include "plot/coordinates.h"
#include "plot/curve.h"
#include "plot/surface.h"

namespace plot {
namespace {

// ShownCurve is checked for how long it keeps offering the last drawn curve, and the functions
// beside it for their values and texts. The curve's validity hangs on the surface's generation:
// drawn() records the curve once it is on the surface, and current() returns null after other
// drawing. The one exception is overdrawn(), which takes the generation read before the helper
// points went down, so the caller must read it first.
TEST(ShownCurve, IsTheLastDrawnCurveUntilSomethingButTheGridDrawsOverIt) {
    Surface surface(0xF0F0F0);
    TPlotState state;
    ShownCurve shown;
    EXPECT_EQ(shown.current(surface), nullptr) << "nothing drawn yet";

    ASSERT_TRUE(initPlot(state, surface, {"-10", "10", "-10", "10"}));
    const Sine sine{Ext(2), Ext(1)};
    ASSERT_EQ(plotkurve(state, surface, sine), CurveOutcome::Drawn);
    shown.drawn(sine, state, surface);
    const DrawnCurve* curve = shown.current(surface);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->state, state);
    ASSERT_TRUE(std::holds_alternative<Sine>(curve->function));

    // Must be read before the pixel is set, because overdrawn() uses it to tell whether the curve
    // was still current when the grid began.
    const std::uint64_t beforeGrid = surface.generation();
    surface.setPixel(3, 3, kBlue);
    shown.overdrawn(beforeGrid, surface);
    EXPECT_NE(shown.current(surface), nullptr) << "the helper points keep the curve";

    ASSERT_TRUE(initPlot(state, surface, {"-5", "5", "-5", "5"}));
    EXPECT_EQ(shown.current(surface), nullptr) << "cleared by the next command";
    // The curve is already lost here, so this generation is not the curve's, and overdrawn() must
    // leave it lost.
    const std::uint64_t beforeSecondGrid = surface.generation();
    surface.setPixel(4, 4, kBlue);
    shown.overdrawn(beforeSecondGrid, surface);
    EXPECT_EQ(shown.current(surface), nullptr) << "a grid brings no curve back";
}

// Coefficients run from the highest power down: index 3 of Polynomial5 is x², giving 9 at x = 3,
// and index 4 of Polynomial7 is x³, giving -8 at x = -2. Zero frequencies reduce the sines to 0
// and the cosines to their factors, so exact comparison works. A root with a negative product
// gives 0 at x = -4 but throws for a negative factor at x = 3.
TEST(ShownCurve, EvaluatesEachFunctionAsItsCommandDoes) {
    const Ext x(3);
    EXPECT_EQ(valueAt(Polynomial5{{0, 0, 0, 1, 0, 0}}, x), Ext(9));
    EXPECT_EQ(valueAt(Sine{Ext(2), Ext(0)}, x), Ext(0));
    EXPECT_EQ(valueAt(Cosine{Ext(2), Ext(0)}, x), Ext(2));
    EXPECT_EQ(valueAt(SineCosine{Ext(5), Ext(0), Ext(-3), Ext(0)}, x), Ext(-3));
    EXPECT_EQ(valueAt(Root{Ext(3)}, x), Ext(3));
    EXPECT_EQ(valueAt(Root{Ext(2)}, Ext(-4)), Ext(0));
    EXPECT_THROW(valueAt(Root{Ext(-1)}, x), ArithmeticError);
    Polynomial7 cubic;
    cubic.c[4] = Ext(1);
    EXPECT_EQ(valueAt(cubic, Ext(-2)), Ext(-8));
}

// The separator replaces just the decimal point inside numbers. Zero terms stay in the text, and a
// negative coefficient follows the plus sign unchanged.
TEST(ShownCurve, NamesEachFunctionWithTheUsersSeparator) {
    Polynomial7 p7;
    // The fractions used here, such as 0.5 and 1.25, are exact in binary, so their texts carry no
    // rounding digits.
    p7.c = {Ext(1), Ext(0), Ext(0), Ext(0), Ext(0), Ext(0), Ext::fromRaw(-0.5L), Ext(2)};
    struct Case {
        CurveFunction function;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        {Polynomial5{{0, 0, 0, 1, 0, -3}}, "0*x^5 + 0*x^4 + 0*x^3 + 1*x^2 + 0*x + -3*a",
         "0*x^5 + 0*x^4 + 0*x^3 + 1*x^2 + 0*x + -3*a"},
        {Sine{Ext(2), Ext::fromRaw(0.5L)}, "2*sin(0.5*x)", "2*sin(0,5*x)"},
        {Cosine{Ext::fromRaw(-1.25L), Ext(3)}, "-1.25*cos(3*x)", "-1,25*cos(3*x)"},
        {Root{Ext::fromRaw(0.5L)}, "Wurzel aus 0.5*x", "Wurzel aus 0,5*x"},
        {SineCosine{Ext(1), Ext(2), Ext(3), Ext::fromRaw(0.25L)}, "1*sin(2*x) + 3*cos(0.25*x)",
         "1*sin(2*x) + 3*cos(0,25*x)"},
        {p7, "1*x^7 + 0*x^6 + 0*x^5 + 0*x^4 + 0*x^3 + 0*x^2 + -0.5*x + 2",
         "1*x^7 + 0*x^6 + 0*x^5 + 0*x^4 + 0*x^3 + 0*x^2 + -0,5*x + 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(curveText(c.function, "."), c.point);
        EXPECT_EQ(curveText(c.function, ","), c.comma);
    }
}

}  // namespace
}  // namespace plot
