// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/coordinates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plot/mapping.h"
#include "surfacepixels.h"
#include "tests/support/plotstates.h"

namespace plot {
namespace {

// Exercises the set-up of the coordinate window and the plotting of single points. Four bound
// texts are read into the state, lengths, scale factors and the pixel position of the origin are
// derived from them, and the axes with their arrows are drawn on a surface cleared to white. The
// cases in a test share one state and one surface, so what an earlier call left behind is part of
// what is checked. Later tests map graph coordinates to pixels using the derived fields.
constexpr Colour kFace = 0xF0F0F0;

struct Segment {
    Point from, to;
};

// The picture a list of segments gives on a white surface.
Pixels pictureOf(const std::vector<Segment>& segments) {
    Surface surface(kWhite);
    surface.setPen(kBlack);
    // The expected picture goes through the same segment routine as the real one, so it checks
    // which segments are drawn, in whatever way they are rasterised. The default-bounds test lists
    // its pixels by hand instead.
    for (const Segment& s : segments) surface.segment(s.from, s.to);
    return drawnPixels(surface);
}

// In the cases below the lengths are max - min, the factors are 300 / length, xnull is -xmin *
// xfaktor and ynull is ymax * yfaktor. The row origin uses ymax because rows grow downwards.
struct Derived {
    std::int32_t xlaenge, ylaenge;
    long double xfaktor, yfaktor, xnull, ynull;
};

void expectDerived(const TPlotState& s, const Derived& d, const char* name) {
    EXPECT_EQ(s.xlaenge, d.xlaenge) << name;
    EXPECT_EQ(s.ylaenge, d.ylaenge) << name;
    // The long double fields are compared exactly, without tolerance, so the order of the
    // operations in the derivation matters.
    EXPECT_EQ(s.xfaktor.value(), d.xfaktor) << name;
    EXPECT_EQ(s.yfaktor.value(), d.yfaktor) << name;
    EXPECT_EQ(s.xnull.value(), d.xnull) << name;
    EXPECT_EQ(s.ynull.value(), d.ynull) << name;
}

// The state with other bounds and everything else kept.
TPlotState withBounds(TPlotState s, std::int32_t xmin, std::int32_t xmax, std::int32_t ymin,
                      std::int32_t ymax) {
    s.xmin = xmin;
    s.xmax = xmax;
    s.ymin = ymin;
    s.ymax = ymax;
    return s;
}

// The texts stand in the order xmin, xmax, ymin, ymax.
const BoundTexts kDefaults{"-10", "10", "-10", "10"};
// Both lengths are 10 - (-10) = 20, the factors 300 / 20 = 15 and the origin 10 * 15 = 150.
const Derived kDefaultDerived{20, 20, 15.0L, 15.0L, 150.0L, 150.0L};

// A state as the program has it once its main window exists, on a surface
// that still shows the panel's face.
class Init : public testing::Test {
protected:
    // Set before any call because initPlot leaves this field alone: even a failed first call must
    // still show 20.
    Init() { state.hilfspunkte = 20; }

    bool init(const BoundTexts& texts) { return initPlot(state, surface, texts); }

    TPlotState state;
    // Starting from a colour other than white shows whether initPlot really clears the surface.
    Surface surface{kFace};
};

TEST_F(Init, DefaultBoundsDrawTheSixSegmentsAndLeaveTheTipsWhite) {
    ASSERT_TRUE(init(kDefaults));
    EXPECT_EQ(state, plotstates::defaultSetUp());

    Pixels expected;
    // A segment colours its start but not its end: the x axis from (0, 150) to (300, 150) covers
    // columns 0 to 299.
    for (int i = 0; i < 300; ++i) expected.push_back({i, 150});   // x axis
    // The y axis is drawn upwards from row 300, so row 300 is coloured and row 0 is not.
    for (int i = 1; i <= 300; ++i) expected.push_back({150, i});  // y axis
    for (int i = 0; i < 5; ++i) {
        expected.push_back({295 + i, 145 + i});  // x arrow, upper stroke
        expected.push_back({295 + i, 155 - i});  // x arrow, lower stroke
        expected.push_back({145 + i, 5 - i});    // y arrow, left stroke
        expected.push_back({155 - i, 5 - i});    // y arrow, right stroke
    }
    EXPECT_EQ(drawnPixels(surface), sorted(expected));
    for (Point p : expected)
        EXPECT_EQ(surface.pixel(p.x, p.y), kBlack) << testing::PrintToString(p);
    // The axes and arrow strokes all end in the tips, and no segment colours its end, so both tips
    // stay white.
    EXPECT_EQ(surface.pixel(300, 150), kWhite);
    EXPECT_EQ(surface.pixel(150, 0), kWhite);
    EXPECT_EQ(surface.pen(), kBlack);
}

TEST_F(Init, AxesLieWhereTheRoundedOriginFalls) {
    struct Case {
        const char* name;
        BoundTexts texts;
        Derived derived;
        std::vector<Segment> segments;
    };
    // The arrow offset is applied before rounding, and ties go to the even number. For ynull =
    // 299.5 the axis lies at 300, but the strokes start at 294.5 and 304.5, hence rows 294 and
    // 304; taking 5 off the rounded 300 would give 295. Likewise 0.5 - 5 = -4.5 becomes -4 and 0.5
    // + 5 = 5.5 becomes 6.
    const Case cases[] = {
        {"blanks and a plus sign are read",
         {"  -10", "+10", " -10", "   10"},
         kDefaultDerived,
         {{{0, 150}, {300, 150}},
          {{150, 300}, {150, 0}},
          {{295, 145}, {300, 150}},
          {{295, 155}, {300, 150}},
          {{145, 5}, {150, 0}},
          {{155, 5}, {150, 0}}}},
        {"row origin 299.5 rounds to the even 300, strokes from 294 and 304",
         {"-10", "10", "-1", "599"},
         {20, 600, 15.0L, 0.5L, 150.0L, 299.5L},
         {{{0, 300}, {300, 300}},
          {{150, 300}, {150, 0}},
          {{295, 294}, {300, 300}},
          {{295, 304}, {300, 300}},
          {{145, 5}, {150, 0}},
          {{155, 5}, {150, 0}}}},
        {"column origin 0.5 rounds to the even 0, strokes from -4 and 6",
         {"-1", "599", "-10", "10"},
         {600, 20, 0.5L, 15.0L, 0.5L, 150.0L},
         {{{0, 150}, {300, 150}},
          {{0, 300}, {0, 0}},
          {{295, 145}, {300, 150}},
          {{295, 155}, {300, 150}},
          {{-4, 5}, {0, 0}},
          {{6, 5}, {0, 0}}}},
        {"y axis off the surface at column -30",
         {"1", "11", "-10", "10"},
         {10, 20, 30.0L, 15.0L, -30.0L, 150.0L},
         {{{0, 150}, {300, 150}},
          {{-30, 300}, {-30, 0}},
          {{295, 145}, {300, 150}},
          {{295, 155}, {300, 150}},
          {{-35, 5}, {-30, 0}},
          {{-25, 5}, {-30, 0}}}},
        {"x axis off the surface at row 330",
         {"-10", "10", "1", "11"},
         {20, 10, 15.0L, 30.0L, 150.0L, 330.0L},
         {{{0, 330}, {300, 330}},
          {{150, 300}, {150, 0}},
          {{295, 325}, {300, 330}},
          {{295, 335}, {300, 330}},
          {{145, 5}, {150, 0}},
          {{155, 5}, {150, 0}}}},
    };
    // No case resets the surface, so each call has to wipe the axes of the one before.
    for (const Case& c : cases) {
        ASSERT_TRUE(init(c.texts)) << c.name;
        expectDerived(state, c.derived, c.name);
        EXPECT_EQ(drawnPixels(surface), pictureOf(c.segments)) << c.name;
    }
}

TEST_F(Init, BoundsOutOfOrderOrTooWideKeepTheDerivedFields) {
    struct Case {
        const char* name;
        BoundTexts texts;
        std::int32_t xmin, xmax, ymin, ymax;
    };
    // All four bounds are readable here and therefore stored, even though the call fails. The too
    // wide windows span 4294967295 and 2147483649, both above the largest 32-bit value,
    // 2147483647.
    const Case cases[] = {
        {"equal x bounds", {"5", "5", "-10", "10"}, 5, 5, -10, 10},
        {"falling x bounds", {"10", "-10", "-3", "4"}, 10, -10, -3, 4},
        {"equal y bounds", {"-2", "8", "7", "7"}, -2, 8, 7, 7},
        {"falling y bounds", {"-2", "8", "1", "-1"}, -2, 8, 1, -1},
        {"x width beyond 32 bits",
         {"-2147483648", "2147483647", "-1", "1"},
         -2147483647 - 1,
         2147483647,
         -1,
         1},
        {"y width beyond 32 bits", {"-1", "1", "-2", "2147483647"}, -1, 1, -2, 2147483647},
    };
    for (const Case& c : cases) {
        // A successful call first fills the derived fields with known values and draws axes, so
        // the failing call has something to keep and something to erase.
        ASSERT_TRUE(init(kDefaults)) << c.name;
        EXPECT_FALSE(init(c.texts)) << c.name;
        EXPECT_EQ(state, withBounds(plotstates::defaultSetUp(), c.xmin, c.xmax, c.ymin, c.ymax))
            << c.name;
        EXPECT_EQ(pixelsNot(surface, kWhite), Pixels{}) << c.name;
        // A successful call leaves the pen black, so white here shows that a failing call gets as
        // far as the clearing but not to the drawing of the axes.
        EXPECT_EQ(surface.pen(), kWhite) << c.name;
    }
}

TEST_F(Init, UnreadableBoundStopsTheReadingThere) {
    struct Case {
        const char* name;
        BoundTexts texts;
        std::int32_t xmin, xmax, ymin, ymax;
    };
    // Each bound is stored as soon as it is read, and the first unreadable text ends the reading.
    // With "abc" as xmax, xmin becomes -20 while ymin and ymax keep -10 and 10, although their
    // texts are fine. Leading blanks are accepted, trailing ones are not.
    const Case cases[] = {
        {"letters in xmax", {"-20", "abc", "-5", "7"}, -20, 10, -10, 10},
        {"empty xmin", {"", "30", "-5", "7"}, -10, 10, -10, 10},
        {"trailing blank in ymin", {"-20", "30", "-5 ", "7"}, -20, 30, -10, 10},
        {"fraction in ymax", {"-20", "30", "-5", "1.5"}, -20, 30, -5, 10},
        {"beyond 32 bits in ymax", {"-20", "30", "-5", "2147483648"}, -20, 30, -5, 10},
        {"comma in xmax", {"1", "2,5", "-5", "7"}, 1, 10, -10, 10},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(init(kDefaults)) << c.name;
        EXPECT_FALSE(init(c.texts)) << c.name;
        EXPECT_EQ(state, withBounds(plotstates::defaultSetUp(), c.xmin, c.xmax, c.ymin, c.ymax))
            << c.name;
        EXPECT_EQ(pixelsNot(surface, kWhite), Pixels{}) << c.name;
        EXPECT_EQ(surface.pen(), kWhite) << c.name;
    }
}

TEST_F(Init, FailedFirstInitLeavesEverythingButTheMarkerAtZero) {
    EXPECT_FALSE(init({"abc", "10", "-10", "10"}));
    TPlotState expected;
    // The marker is set even when the very first text cannot be read.
    expected.bereit = kBereit;
    expected.hilfspunkte = 20;
    EXPECT_EQ(state, expected);
    EXPECT_EQ(pixelsNot(surface, kWhite), Pixels{});
}

TEST_F(Init, WidestWindowsMapTheirBoundsToTheEdges) {
    struct Case {
        const char* name;
        BoundTexts texts;
        long double xnull;
    };
    // The lowest xmin needs a negation in a wider type than 32 bits, as 2147483648 does not fit
    // there. $FFFFFFF6 is read as a 32-bit pattern: 2^32 - 10 stands for -10, which gives the
    // usual origin of 150.
    const Case cases[] = {
        {"lowest xmin, negated without wrapping",
         {"-2147483648", "-1", "-10", "10"},
         0x1p31L * (300.0L / 2147483647.0L)},
        {"highest xmax", {"0", "2147483647", "-10", "10"}, 0.0L},
        {"hexadecimal bounds", {"$FFFFFFF6", "0xA", "-10", "10"}, 150.0L},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(init(c.texts)) << c.name;
        EXPECT_EQ(state.xnull.value(), c.xnull) << c.name;
        // The bounds must land exactly on 0 and 300 after rounding, even with a factor as small as
        // 300 / 2147483647.
        EXPECT_EQ(columnOf(state, Ext(state.xmin)), 0) << c.name;
        EXPECT_EQ(columnOf(state, Ext(state.xmax)), 300) << c.name;
        EXPECT_EQ(rowOf(state, Ext(state.ymin)), 300) << c.name;
        EXPECT_EQ(rowOf(state, Ext(state.ymax)), 0) << c.name;
    }
}

TEST_F(Init, PlotColoursThePixelOfAGraphPoint) {
    ASSERT_TRUE(init(kDefaults));
    Surface blank(kWhite);
    struct Case {
        Ext x, y;
        Point pixel;
    };
    const Case cases[] = {
        {Ext(0), Ext(0), {150, 150}},
        {Ext(10), Ext(10), {300, 0}},
        {Ext(-10), Ext(-10), {0, 300}},
        {Ext::fromRaw(0.5L), Ext::fromRaw(0.5L), {158, 142}},  // 157.5 and 142.5, ties to even
        {Ext::fromRaw(-0.5L), Ext::fromRaw(-0.5L), {142, 158}},
    };
    for (const Case& c : cases) {
        // Clears the previous case's pixel, since the check expects exactly one coloured pixel.
        blank.fill();
        plotPoint(state, blank, c.x, c.y, kBlue);
        EXPECT_EQ(pixelsNot(blank, kWhite), Pixels{c.pixel}) << testing::PrintToString(c.pixel);
        EXPECT_EQ(blank.pixel(c.pixel.x, c.pixel.y), kBlue);
        EXPECT_EQ(blank.pen(), kWhite) << "plot does not touch the pen";
    }
    blank.fill();
    // x = 11 maps to column 11 * 15 + 150 = 315, off the surface. Such a point is dropped without
    // an error.
    plotPoint(state, blank, Ext(11), Ext(0), kBlue);
    EXPECT_EQ(pixelsNot(blank, kWhite), Pixels{}) << "clipped";
}

TEST_F(Init, PlotPassesARoundingFailureOn) {
    ASSERT_TRUE(init(kDefaults));
    Surface blank(kWhite);
    // Unlike a point merely off the surface, 1e30 * 15 has no 64-bit integer value, so the
    // rounding throws before anything is coloured.
    EXPECT_THROW(plotPoint(state, blank, Ext(0), Ext::fromRaw(1e30L), kBlue), ArithmeticError);
    EXPECT_THROW(plotPoint(state, blank, Ext::fromRaw(-1e30L), Ext(0), kBlue), ArithmeticError);
    EXPECT_EQ(pixelsNot(blank, kWhite), Pixels{});
}

}  // namespace
}  // namespace plot
