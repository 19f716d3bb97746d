// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "plot/coordinates.h"
#include "plot/functions.h"
#include "surfacepixels.h"

namespace plot {
namespace {

// Checks how a function is turned into a curve. It is sampled at 101 evenly spaced x values across
// the window, each sample becomes a pixel whose row is clamped just beyond the window, and the
// points are joined by a black polyline. Sampling finishes before drawing starts, so a failing
// sample leaves the surface as it was. The scales come from the state that initPlot filled, which
// makes the outcome of earlier calls, including failed ones, matter here.
const BoundTexts kDefaults{"-10", "10", "-10", "10"};

Pixels polylinePicture(std::span<const Point> points) {
    Surface surface(kWhite);
    surface.setPen(kBlack);
    surface.polyline(points);
    return drawnPixels(surface);
}

// The coordinate window is set up on the main surface; curves are drawn on a
// second, blank one where only the curve can colour anything, unless a test
// wants to see what the curve leaves of the axes.
class Curve : public testing::Test {
protected:
    // The result of initPlot is dropped, so tests can also use this to set up bounds that it
    // rejects.
    void init(const BoundTexts& texts) { initPlot(state, axes, texts); }

    // The 101 points the sampler is meant to form: x = i * h + xmin.
    std::vector<Point> samples(const auto& f) const {
        std::vector<Point> points;
        const Ext h = Ext(state.xlaenge) / Ext(100);
        for (int i = 0; i < kSamples; ++i) {
            // Multiplying by i instead of adding h repeatedly keeps rounding errors from piling
            // up, and the exact comparisons depend on this form.
            const Ext x = Ext(i) * h + Ext(state.xmin);
            points.push_back(samplePoint(state, x, f(x)));
        }
        return points;
    }

    TPlotState state;
    Surface axes{kWhite};
    Surface curve{kWhite};
};

TEST_F(Curve, ZeroFunctionRunsAlongRow150) {
    init(kDefaults);
    const auto zero = [](Ext) { return Ext(0); };
    ASSERT_EQ(plotkurve(state, curve, zero), CurveOutcome::Drawn);
    const std::vector<Point> points = samples(zero);
    // The samples are 0.2 apart, which at 15 pixels per unit is 3 columns.
    for (int i = 0; i < kSamples; ++i) EXPECT_EQ(points[i], (Point{3 * i, 150})) << i;
    Pixels row;
    for (int x = 0; x < 300; ++x) row.push_back({x, 150});
    EXPECT_EQ(drawnPixels(curve), row);
    EXPECT_EQ(curve.pixel(300, 150), kWhite) << "the last point is not coloured";
}

TEST_F(Curve, SquareIsPulledToRowMinus15AboveTheWindow) {
    init(kDefaults);
    const auto square = [](Ext x) { return x * x; };
    ASSERT_EQ(plotkurve(state, curve, square), CurveOutcome::Drawn);
    const std::vector<Point> points = samples(square);
    for (int i = 0; i < kSamples; ++i) {
        const bool outside = i < 35 || i > 65;  // |x| >= 3.2 > sqrt(10)
        if (outside) {
            // Values above the window are drawn as y = ymax + 1 = 11, and 150 - 11 * 15 = -15.
            EXPECT_EQ(points[i].y, -15) << i;
        } else {
            EXPECT_GE(points[i].y, 0) << i;
            EXPECT_LE(points[i].y, 150) << i;
        }
    }
    EXPECT_EQ(points[50], (Point{150, 150}));
    EXPECT_EQ(drawnPixels(curve), polylinePicture(points));
    for (Point p : drawnPixels(curve)) EXPECT_LE(p.y, 150) << "nothing below the x axis";
}

TEST_F(Curve, SamplePointClampsOneUnitBeyondTheWindow) {
    struct Case {
        const char* name;
        BoundTexts bounds;
        long double x, y;
        Point pixel;
    };
    // Clamping replaces y by ymax + 1 or ymin - 1, which need not leave the surface. In the window
    // -300..300 a unit is half a pixel, so y = 301 lands at 150 - 150.5 = -0.5, which rounds to
    // the visible row 0. Columns are not clamped: 2^32 + 5 at one pixel per unit keeps only its
    // low 32 bits, 5.
    const Case cases[] = {
        {"origin", kDefaults, 0.0L, 0.0L, {150, 150}},
        {"top bound itself is not clamped", kDefaults, 10.0L, 10.0L, {300, 0}},
        {"bottom bound itself is not clamped", kDefaults, -10.0L, -10.0L, {0, 300}},
        {"above: row of y = 11", kDefaults, 0.0L, 10.5L, {150, -15}},
        {"below: row of y = -11", kDefaults, 0.0L, -10.5L, {150, 315}},
        {"far above but roundable", kDefaults, 0.0L, 1e17L, {150, -15}},
        {"y window -300..300, above: Round(-0.5) = 0",
         {"-10", "10", "-300", "300"},
         0.0L,
         301.0L,
         {150, 0}},
        {"y window -300..300, below: Round(300.5) = 300",
         {"-10", "10", "-300", "300"},
         0.0L,
         -301.0L,
         {150, 300}},
        {"lowest ymin: ymin - 1 does not wrap",
         {"-10", "10", "-2147483648", "-1"},
         0.0L,
         -3e9L,
         {150, 300}},
        {"highest ymax: ymax + 1 does not wrap",
         {"-10", "10", "0", "2147483647"},
         0.0L,
         3e9L,
         {150, 0}},
        {"column is the low 32 bits", {"0", "300", "-10", "10"}, 0x1p32L + 5.0L, 0.0L, {5, 150}},
    };
    for (const Case& c : cases) {
        init(c.bounds);
        EXPECT_EQ(samplePoint(state, Ext::fromRaw(c.x), Ext::fromRaw(c.y)), c.pixel) << c.name;
    }
}

TEST_F(Curve, UnclampedRowBeyond64BitsFailsAlthoughItWouldBeClamped) {
    init(kDefaults);
    // The row is rounded to 64 bits before it is clamped. 1e18 * 15 = 1.5e19 does not fit and
    // throws, whereas the 1e17 used above gives 1.5e18 and passes.
    for (long double y : {1e18L, -1e18L}) {
        EXPECT_THROW(samplePoint(state, Ext(0), Ext::fromRaw(y)), ArithmeticError) << y;
    }
}

TEST_F(Curve, WideYWindowRunsAlongTheTopAndBottomRows) {
    init({"-10", "10", "-300", "300"});
    const auto step = [](Ext x) { return x < Ext(0) ? Ext(400) : Ext(-400); };
    ASSERT_EQ(plotkurve(state, curve, step), CurveOutcome::Drawn);
    std::vector<Point> expected;
    for (int i = 0; i < kSamples; ++i) expected.push_back({3 * i, i < 50 ? 0 : 300});
    EXPECT_EQ(samples(step), expected);
    const Pixels drawn = drawnPixels(curve);
    EXPECT_EQ(drawn, polylinePicture(expected));
    // Sample 49 is at column 147 in row 0 and sample 50 at column 150 in row 300. The steep
    // segment between them is left out of both loops.
    for (int x = 0; x < 147; ++x) EXPECT_EQ(curve.pixel(x, 0), kBlack) << x;
    for (int x = 150; x < 300; ++x) EXPECT_EQ(curve.pixel(x, 300), kBlack) << x;
}

TEST_F(Curve, AFailingSampleDrawsNothingAndStopsTheSampling) {
    struct Case {
        const char* name;
        BoundTexts bounds;
        std::function<Ext(Ext)> f;
    };
    // The failures come at different times: the polynomial and the sine fail at the first sample,
    // x = -10 times the window's scale, but the root only after 51 good ones, which must not be
    // drawn either.
    const Case cases[] = {
        {"x^5 on -100000..100000: the first row is about 1.5e26",
         {"-100000", "100000", "-10", "10"},
         Polynomial5{{1, 0, 0, 0, 0, 0}}},
        {"root of -x fails at x = 0.2", kDefaults, Root{Ext(-1)}},
        {"overflowing sine argument", kDefaults, Sine{Ext(1), Ext::fromRaw(1e4932L)}},
    };
    for (const Case& c : cases) {
        init(c.bounds);
        // The axes are the baseline: the picture must be the same after the failure as before it.
        const Pixels axesOnly = drawnPixels(axes);
        EXPECT_THROW(plotkurve(state, axes, c.f), ArithmeticError) << c.name;
        EXPECT_EQ(drawnPixels(axes), axesOnly) << c.name;
    }

    init(kDefaults);
    int calls = 0;
    const auto failsAtSample7 = [&calls](Ext x) {
        // The eighth call is sample 7, as samples count from 0.
        if (++calls == 8) throw ArithmeticError(FailureKind::InvalidOperation);
        return x;
    };
    EXPECT_THROW(plotkurve(state, curve, failsAtSample7), ArithmeticError);
    EXPECT_EQ(calls, 8) << "no sample after the failing one is computed";
    EXPECT_EQ(drawnPixels(curve), Pixels{});
}

TEST_F(Curve, SquareOnTheWideXWindowIsClampedNotFailed) {
    init({"-100000", "100000", "-10", "10"});
    // The coefficients run from the fifth power down to the constant, so this is x^2. At the edge,
    // 1e10 * 15 = 1.5e11 fits in 64 bits and can be clamped, unlike the x^5 case.
    const Polynomial5 square{{0, 0, 0, 1, 0, 0}};
    ASSERT_EQ(plotkurve(state, curve, square), CurveOutcome::Drawn);
    EXPECT_EQ(samples(square).front(), (Point{0, -15}));
}

TEST_F(Curve, RootWithNegativeFactorLeftOfZeroRunsAlongTheAxis) {
    init({"-10", "0", "-10", "10"});
    ASSERT_EQ(plotkurve(state, curve, Root{Ext(-1)}), CurveOutcome::Drawn);
    // Row 150 is y = 0, so the root must give 0 for negative x even though -1 * x is positive
    // there.
    Pixels row;
    for (int x = 0; x < 300; ++x) row.push_back({x, 150});
    EXPECT_EQ(drawnPixels(curve), row);
}

TEST_F(Curve, BoundsOutOfOrderDrawNothingAndSampleNothing) {
    init(kDefaults);
    // The scales of the first call survive this one, so the refusal has to come from the bounds
    // themselves.
    init({"5", "5", "-10", "10"});
    int calls = 0;
    const auto counted = [&calls](Ext x) {
        ++calls;
        return x;
    };
    EXPECT_EQ(plotkurve(state, curve, counted), CurveOutcome::InvalidBounds);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(drawnPixels(curve), Pixels{});
}

TEST_F(Curve, AfterAFailedReadTheCurveUsesTheLastGoodScales) {
    const Sine sine{Ext(1), Ext(1)};
    init(kDefaults);
    plotkurve(state, curve, sine);
    const Pixels before = drawnPixels(curve);
    ASSERT_FALSE(before.empty());

    // The unreadable ymax leaves the old value 10 in place, so the bounds are still in order and
    // the curve can be drawn. The failed call has also wiped the axes.
    ASSERT_FALSE(initPlot(state, axes, {"-10", "10", "-10", "abc"}));
    ASSERT_EQ(plotkurve(state, axes, sine), CurveOutcome::Drawn);
    EXPECT_EQ(drawnPixels(axes), before) << "the same curve, on white without axes";
}

TEST_F(Curve, AfterAFailedFirstInitEveryPointIsTheCorner) {
    ASSERT_FALSE(initPlot(state, axes, {"-10", "10", "-10", "abc"}));
    const Sine sine{Ext(5), Ext(1)};
    ASSERT_EQ(plotkurve(state, axes, sine), CurveOutcome::Drawn);
    // Only ymax stayed 0, so the bounds pass as ordered, but the lengths and factors are still 0
    // and every sample maps to (0, 0). Segments without length colour nothing.
    for (Point p : samples(sine)) EXPECT_EQ(p, (Point{0, 0}));
    EXPECT_EQ(pixelsNot(axes, kWhite), Pixels{});
}

TEST_F(Curve, CurveIsBlackWhateverThePenWas) {
    init(kDefaults);
    curve.setPen(kBlue);
    plotkurve(state, curve, [](Ext) { return Ext(0); });
    EXPECT_EQ(curve.pixel(0, 150), kBlack);
    // The drawing sets the pen itself and does not restore the earlier colour.
    EXPECT_EQ(curve.pen(), kBlack);
}

}  // namespace
}  // namespace plot
