// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/readout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "plot/extended.h"
#include "tests/support/plotstates.h"

namespace plot {
namespace {

// These tests check the text positionCaption builds from a plot state, a pixel and a decimal
// separator. The pixel's distance from the origin (xnull, ynull) is divided by the scales xfaktor
// and yfaktor and rounded to hundredths. Without usable scales there is no caption, while a value
// too large to round throws.
struct Position {
    std::int32_t column;
    std::int32_t row;
    const char* caption;
};

TEST(PositionCaption, DefaultBoundsReadAsTheTableSays) {
    // The origin lies at pixel 150, 150 with 15 pixels to the unit, so column 1 gives -149 / 15 =
    // -9,93. Rows count downwards, hence row 300 is -10. Pixels outside the plot, such as column
    // -15, are converted too.
    const Position cases[] = {
        {0, 0, "(-10  ,  10)"},          {150, 150, "(0  ,  0)"},   {300, 300, "(10  ,  -10)"},
        {151, 149, "(0,07  ,  0,07)"},   {1, 0, "(-9,93  ,  10)"},  {-15, 150, "(-11  ,  0)"},
        {149, 151, "(-0,07  ,  -0,07)"}, {315, -15, "(11  ,  11)"}, {2, 298, "(-9,87  ,  -9,87)"},
    };
    for (const Position& p : cases) {
        SCOPED_TRACE(std::to_string(p.column) + ", " + std::to_string(p.row));
        EXPECT_EQ(positionCaption(plotstates::defaultSetUp(), p.column, p.row, ","), p.caption);
    }
}

TEST(PositionCaption, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(positionCaption(plotstates::defaultSetUp(), 151, 149, "."), "(0.07  ,  0.07)");
    EXPECT_EQ(positionCaption(plotstates::defaultSetUp(), 1, 0, "."), "(-9.93  ,  10)");
}

// Hundredths are rounded half to even: with 8 pixels per unit, pixel 1 is
// exactly 0.125 and pixel 3 exactly 0.375.
TEST(PositionCaption, HundredthsRoundHalfToEven) {
    TPlotState s = plotstates::defaultSetUp();
    // Division by a power of two is exact, so 12.5 and 37.5 hundredths are true ties, going to 12
    // and 38.
    s.xfaktor = s.yfaktor = 8;
    s.xnull = s.ynull = 0;
    EXPECT_EQ(positionCaption(s, 1, 1, ","), "(0,12  ,  -0,12)");
    EXPECT_EQ(positionCaption(s, 3, 3, ","), "(0,38  ,  -0,38)");
}

TEST(PositionCaption, SilentUntilAScaleExists) {
    TPlotState beforeInit = plotstates::defaultSetUp();
    beforeInit.bereit = 0;
    TPlotState firstInitFailed;  // every derived field still zero
    firstInitFailed.bereit = kBereit;
    firstInitFailed.hilfspunkte = 20;
    firstInitFailed.xmin = -10;
    TPlotState oneScaleZero = plotstates::defaultSetUp();
    // One missing scale silences the whole caption, even though the column could still be
    // converted.
    oneScaleZero.yfaktor = 0;
    for (const TPlotState& s : {beforeInit, firstInitFailed, oneScaleZero}) {
        EXPECT_EQ(positionCaption(s, 0, 0, ","), std::nullopt);
        EXPECT_EQ(positionCaption(s, 150, 150, ","), std::nullopt);
    }
}

// A failed set-up renews bounds but not the scales and origin, which the
// readout goes on using.
TEST(PositionCaption, AfterAFailedSetUpTheOldScalesApply) {
    TPlotState s = plotstates::defaultSetUp();
    s.xmin = -20;
    s.xmax = 5;
    s.ymin = 7;
    s.ymax = 7;
    EXPECT_EQ(positionCaption(s, 0, 0, ","), "(-10  ,  10)");
    EXPECT_EQ(positionCaption(s, 300, 300, ","), "(10  ,  -10)");
}

TEST(PositionCaption, FailuresOfTheMappingThrow) {
    TPlotState s = plotstates::defaultSetUp();
    s.xfaktor = Ext::fromRaw(1e-20L);  // one pixel is 1e20 units: a hundredfold is beyond Round
    try {
        (void)positionCaption(s, 151, 150, ",");
        FAIL() << "no failure";
    } catch (const ArithmeticError& e) {
        // 1e22 hundredths fit the extended type but not a 64-bit integer, so the failure is an
        // invalid operation and not an overflow.
        EXPECT_EQ(e.kind(), FailureKind::InvalidOperation);
    }
}

}  // namespace
}  // namespace plot
