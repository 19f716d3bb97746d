// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's engine: the school notation, the axis ticks, the sampled
// curves against their exact values on paper, the document's rules, the
// numbers that round-trip and the page's geometry.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "plot/exacttext.h"
#include "plot/schoolnotation.h"
#include "plot/sheet.h"
#include "plot/sheetlayout.h"
#include "plot/sheetsampling.h"
#include "plot/sheetsvg.h"
#include "plot/sheetticks.h"

namespace {

using plot::CurveFunction;
using plot::Ext;

plot::Polynomial7 polynomial7(std::array<long double, 8> c) {
    plot::Polynomial7 p;
    for (std::size_t i = 0; i < c.size(); ++i) p.c[i] = Ext::fromRaw(c[i]);
    return p;
}

TEST(SchoolNotation, WritesEachKindAsTheSchoolBookDoes) {
    struct Case {
        const char* name;
        CurveFunction function;
        const char* separator;
        const char* expected;
    };
    const Case cases[] = {
        {"f", plot::Polynomial5{{0, 0, 0, 1, 0, -4}}, ",", "f(x) = x² − 4"},
        {"g", plot::Sine{2, 1}, ",", "g(x) = 2·sin(x)"},
        {"h", plot::Root{2}, ",", "h(x) = √(2x)"},
        {"k", plot::SineCosine{1, 1, 1, 1}, ",", "k(x) = sin(x) + cos(x)"},
        {"p", polynomial7({0.5L, 0, 0, 0, 0, -3, 0, 1}), ",", "p(x) = 0,5x⁷ − 3x² + 1"},
        {"p", polynomial7({0.5L, 0, 0, 0, 0, -3, 0, 1}), ".", "p(x) = 0.5x⁷ − 3x² + 1"},
        {"f", plot::Polynomial5{{-1, 0, 0, 0, 1, 0}}, ",", "f(x) = −x⁵ + x"},
        {"f", plot::Polynomial5{{0, 2, -1, 0, 0, 0}}, ",", "f(x) = 2x⁴ − x³"},
        {"f", plot::Polynomial5{{0, 0, 0, 0, 0, 0}}, ",", "f(x) = 0"},
        {"f", plot::Polynomial5{{0, 0, 0, 0, 0, -7}}, ",", "f(x) = −7"},
        {"f", plot::Polynomial5{{0, 0, 0, 0, -1, 0}}, ",", "f(x) = −x"},
        {"g", plot::Cosine{-1, Ext::fromRaw(0.5L)}, ",", "g(x) = −cos(0,5x)"},
        {"g", plot::Sine{1, -2}, ",", "g(x) = sin(−2x)"},
        {"g", plot::Sine{0, 3}, ",", "g(x) = 0"},
        {"g", plot::Sine{3, 0}, ",", "g(x) = 3·sin(0)"},
        {"k", plot::SineCosine{0, 1, -3, 2}, ",", "k(x) = −3·cos(2x)"},
        {"k", plot::SineCosine{-1, 1, -1, 1}, ",", "k(x) = −sin(x) − cos(x)"},
        {"h", plot::Root{-1}, ",", "h(x) = √(−x)"},
        {"h", plot::Root{1}, ",", "h(x) = √(x)"},
        {"h", plot::Root{Ext::fromRaw(1.5L)}, ",", "h(x) = √(1,5x)"},
        {"g2", plot::Polynomial5{{0, 0, 0, 0, 3, 0}}, ",", "g2(x) = 3x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plot::schoolNotation(c.name, c.function, c.separator), c.expected) << c.expected;
    }
}

TEST(SheetTicks, ExactDecimalsWriteEveryDigitWithTheRealMinus) {
    struct Case {
        std::int64_t n;
        int exponent;
        const char* expected;
    };
    const Case cases[] = {
        {5, -5, "0,00005"}, {-20, 8, "−2000000000"},
        {15, -1, "1,5"},    {0, 3, "0"},
        {10, -1, "1"},      {-125, -2, "−1,25"},
        {7, 0, "7"},        {1000000000000001, 0, "1000000000000001"},
    };
    for (const Case& c : cases) EXPECT_EQ(plot::exactDecimal(c.n, c.exponent, ","), c.expected);
}

TEST(SheetTicks, AutomaticStepsKeepNumbersApartAndFew) {
    struct Case {
        const char* name;
        long double lo, hi;
        double axisMm;
        long double step;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"-10 to 10", -10, 10, 170, 1, "−10", "10"},
        {"a thousandth", 0, 0.001L, 170, 0.0001L, "0", "0,001"},
        {"32-bit range", -2147483648.0L, 2147483647.0L, 170, 1e9L, "−2000000000", "2000000000"},
        {"narrow far out", 1e15L - 1e6L, 1e15L, 170, 5e5L, "999999999000000", "1000000000000000"},
        {"short axis", -3, 3, 40, 2, "−2", "2"},
        {"long units", -1, 1, 170, 0.2L, "−1", "1"},
        {"huge", -1e15L, 1e15L, 170, 5e14L, "−1000000000000000", "1000000000000000"},
    };
    for (const Case& c : cases) {
        const double mmPerUnit = c.axisMm / static_cast<double>(c.hi - c.lo);
        const plot::AxisTicks axis = plot::automaticTicks(c.lo, c.hi, mmPerUnit, ",");
        EXPECT_NEAR(static_cast<double>(axis.step), static_cast<double>(c.step),
                    static_cast<double>(c.step) * 1e-12)
            << c.name;
        ASSERT_FALSE(axis.ticks.empty()) << c.name;
        EXPECT_EQ(axis.ticks.front().label, c.first) << c.name;
        EXPECT_EQ(axis.ticks.back().label, c.last) << c.name;
        const double spacing = static_cast<double>(axis.step) * mmPerUnit;
        EXPECT_GE(spacing, plot::kLabelGapMm) << c.name;
        EXPECT_LE(static_cast<double>(axis.ticks.size()), c.axisMm / plot::kLabelGapMm + 1)
            << c.name;
        for (const plot::Tick& t : axis.ticks) {
            EXPECT_LE(
                plot::estimatedTextWidthMm(t.label, plot::kTickLabelSizeMm) + plot::kLabelSpaceMm,
                spacing)
                << c.name << " " << t.label;
        }
    }
}

TEST(SheetTicks, ASetStepKeepsEveryTickAndThinsOnlyTheNumbers) {
    // 5 mm per unit: "−10" needs 8 mm, so every second tick is numbered.
    const std::optional<plot::AxisTicks> axis = plot::fixedTicks(-10, 10, 1, 5, ",");
    ASSERT_TRUE(axis);
    ASSERT_EQ(axis->ticks.size(), 21u);
    for (const plot::Tick& t : axis->ticks) {
        const bool even = std::fmod(t.value, 2.0L) == 0;
        EXPECT_EQ(t.label.empty(), !even) << static_cast<double>(t.value);
    }
    EXPECT_EQ(axis->ticks.front().label, "−10");
    // At 8.5 mm per unit, every tick has its number.
    const std::optional<plot::AxisTicks> wide = plot::fixedTicks(-10, 10, 1, 8.5, ",");
    ASSERT_TRUE(wide);
    for (const plot::Tick& t : wide->ticks) EXPECT_FALSE(t.label.empty());
    // Ticks closer than a millimetre, a zero or negative step: refused.
    EXPECT_FALSE(plot::fixedTicks(-10, 10, 0.1L, 5, ","));
    EXPECT_FALSE(plot::fixedTicks(-10, 10, 0, 5, ","));
    EXPECT_FALSE(plot::fixedTicks(-10, 10, -1, 5, ","));
}

// The distance in millimetres of point p from the segment a–b.
double distanceMm(plot::PagePoint p, plot::PagePoint a, plot::PagePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

TEST(SheetSampling, EveryKindLiesWithinATenthOfAMillimetreOfItsValues) {
    const plot::SheetWindow window{-10, 10, -10, 10};
    const plot::PaperScale scale{8.5, 8.5};
    const CurveFunction functions[] = {
        plot::Polynomial5{{0, 0, 0, 1, 0, -4}},
        plot::Sine{2, 1},
        plot::Cosine{3, 2},
        plot::Root{2},
        plot::SineCosine{1, 1, 1, 3},
        polynomial7({0.01L, 0, 0, 0, 0, -0.5L, 0, 1}),
        plot::Polynomial5{{0, 0, 1, 0, -5, 0}},
    };
    for (const CurveFunction& f : functions) {
        const std::string name = plot::schoolTerm(f, ",");
        const std::vector<plot::CurvePiece> pieces = plot::samplePieces(f, window, scale);
        ASSERT_FALSE(pieces.empty()) << name;
        auto paper = [&](long double x, long double y) {
            return plot::PagePoint{static_cast<double>(x) * scale.xMmPerUnit,
                                   -static_cast<double>(y) * scale.yMmPerUnit};
        };
        for (const plot::CurvePiece& piece : pieces) {
            for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
                const plot::GraphPoint a = piece[i], b = piece[i + 1];
                EXPECT_LE(static_cast<double>(b.x - a.x) * scale.xMmPerUnit,
                          plot::kSampleSpacingMm + 1e-9)
                    << name;
                EXPECT_GE(a.y, window.ymin) << name;
                EXPECT_LE(a.y, window.ymax) << name;
                for (const long double t : {0.25L, 0.5L, 0.75L}) {
                    const long double x = a.x + t * (b.x - a.x);
                    const std::optional<long double> y = plot::sheetValue(f, x);
                    ASSERT_TRUE(y) << name;
                    if (*y < window.ymin || *y > window.ymax) continue;
                    EXPECT_LE(distanceMm(paper(x, *y), paper(a.x, a.y), paper(b.x, b.y)), 0.1)
                        << name << " at x = " << static_cast<double>(x);
                }
            }
        }
    }
}

TEST(SheetSampling, BreaksWhereUndefinedAndClipsAtTheWindow) {
    const plot::SheetWindow window{-10, 10, -10, 10};
    const plot::PaperScale scale{8.5, 8.5};
    // The root starts exactly at 0; left of it nothing is drawn, though the
    // drawing shows 0 there.
    const auto root = plot::samplePieces(plot::Root{2}, window, scale);
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root.front().front().x, 0.0L);
    EXPECT_EQ(root.front().front().y, 0.0L);
    // A negative factor fails right of 0 and is not defined left of it: nothing at all.
    EXPECT_TRUE(plot::samplePieces(plot::Root{-2}, window, scale).empty());
    // A constant above the window lies wholly outside.
    EXPECT_TRUE(plot::samplePieces(plot::Polynomial5{{0, 0, 0, 0, 0, 100}}, window, scale).empty());
    // The parabola x² − 4 enters and leaves through the top edge at ±√14.
    const auto parabola = plot::samplePieces(plot::Polynomial5{{0, 0, 0, 1, 0, -4}}, window, scale);
    ASSERT_EQ(parabola.size(), 1u);
    const double edge = std::sqrt(14.0);
    EXPECT_NEAR(static_cast<double>(parabola.front().front().x), -edge, 0.1 / 8.5);
    EXPECT_EQ(parabola.front().front().y, 10.0L);
    EXPECT_NEAR(static_cast<double>(parabola.front().back().x), edge, 0.1 / 8.5);
    EXPECT_EQ(parabola.front().back().y, 10.0L);
    // x⁵ + 1 leaves the window at the bottom and the top: pieces only inside.
    const auto steep = plot::samplePieces(plot::Polynomial5{{1, 0, 0, 0, 0, 1}}, window, scale);
    ASSERT_EQ(steep.size(), 1u);
    EXPECT_EQ(steep.front().front().y, -10.0L);
    EXPECT_EQ(steep.front().back().y, 10.0L);
}

TEST(SheetSampling, AFailingStretchBreaksTheCurve) {
    // b·x overflows for |x| > 1.19 with b = 10^4932; within, the sine of so large
    // an argument is 0. So the curve is the stretch of the x axis around 0 alone.
    const CurveFunction wave = plot::Sine{1, Ext::fromRaw(1e4932L)};
    const plot::SheetWindow window{-10, 10, -10, 10};
    const std::vector<plot::CurvePiece> pieces = plot::samplePieces(wave, window, {8.5, 8.5});
    ASSERT_EQ(pieces.size(), 1u);
    const long double edge = LDBL_MAX / 1e4932L;
    EXPECT_NEAR(static_cast<double>(pieces.front().front().x), static_cast<double>(-edge), 1e-6);
    EXPECT_NEAR(static_cast<double>(pieces.front().back().x), static_cast<double>(edge), 1e-6);
    for (const plot::GraphPoint& p : pieces.front()) EXPECT_EQ(p.y, 0.0L);
    EXPECT_FALSE(plot::sheetValue(wave, 2));
}

bool sameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(ExactText, EveryValueReadsBackToTheSameBits) {
    const long double values[] = {
        0.1L,
        1.0L / 3.0L,
        LDBL_MAX,
        -LDBL_MAX,
        LDBL_MIN,
        std::numeric_limits<long double>::denorm_min(),
        -0.0L,
        0.0L,
        18446744073709551615.0L,
        1e-4000L,
        std::nextafter(1.0L, 2.0L),
        -2147483648.0L,
        0.5L,
        2.0L,
        3.14159265358979323846264338327950288L,
    };
    for (const long double v : values) {
        const std::string text = plot::exactText(v);
        const std::optional<long double> back = plot::readExact(text);
        ASSERT_TRUE(back) << text;
        EXPECT_TRUE(sameBits(*back, v)) << text;
    }
    EXPECT_EQ(plot::exactText(0.5L), "0.5");
    EXPECT_EQ(plot::exactText(-3.0L), "-3");
}

TEST(ExactText, RefusesAnythingButOneFiniteNumber) {
    const char* refused[] = {"",   "nan", "NaN", "inf",   "-inf",  "1e5000", "1e-5000",
                             " 1", "1 ",  "1,5", "0x1p3", "1.5.2", "abc",    "+1"};
    for (const char* text : refused) EXPECT_FALSE(plot::readExact(text)) << text;
}

TEST(SheetDocument, AddsUpToEightCurvesWithTheirNamesAndStyles) {
    plot::Sheet sheet;
    plot::TPlotState state;
    state.xmin = -5;
    state.xmax = 5;
    state.ymin = -3;
    state.ymax = 7;
    const plot::DrawnCurve curve{plot::Sine{1, 1}, state};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(plot::addCurve(sheet, curve), plot::AddOutcome::Added);
    EXPECT_EQ(plot::addCurve(sheet, curve), plot::AddOutcome::SheetFull);
    ASSERT_EQ(sheet.curves.size(), 8u);
    const char* names[] = {"f", "g", "h", "k", "p", "q", "r", "s"};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(sheet.curves[i].name, names[i]);
    EXPECT_EQ(sheet.window, (plot::SheetWindow{-5, 5, -3, 7}));
    // No two of the eight look alike in black and white.
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t j = i + 1; j < 8; ++j)
            EXPECT_NE(sheet.curves[i].style, sheet.curves[j].style);
    }
    // A removed name is the next one given.
    sheet.curves.erase(sheet.curves.begin() + 1);
    EXPECT_EQ(plot::nextName(sheet), "g");
}

TEST(SheetDocument, LaterCurvesKeepTheWindowAndAWindowSetFirstStays) {
    plot::Sheet sheet;
    plot::TPlotState first, second;
    first.xmin = -2, first.xmax = 2, first.ymin = -1, first.ymax = 1;
    second.xmin = -20, second.xmax = 20, second.ymin = -10, second.ymax = 10;
    plot::addCurve(sheet, {plot::Sine{1, 1}, first});
    plot::addCurve(sheet, {plot::Sine{1, 1}, second});
    EXPECT_EQ(sheet.window, (plot::SheetWindow{-2, 2, -1, 1}));
    plot::Sheet chosen;
    chosen.window = {0, 1, 0, 1};
    chosen.windowSet = true;
    plot::addCurve(chosen, {plot::Sine{1, 1}, second});
    EXPECT_EQ(chosen.window, (plot::SheetWindow{0, 1, 0, 1}));
}

TEST(SheetDocument, MovesAndRenamesByTheRules) {
    plot::Sheet sheet;
    plot::TPlotState state;
    state.xmin = -1, state.xmax = 1, state.ymin = -1, state.ymax = 1;
    for (int i = 0; i < 3; ++i) plot::addCurve(sheet, {plot::Root{i + 1}, state});
    EXPECT_FALSE(plot::moveCurve(sheet, 0, -1));
    EXPECT_FALSE(plot::moveCurve(sheet, 2, +1));
    EXPECT_TRUE(plot::moveCurve(sheet, 0, +1));
    EXPECT_EQ(sheet.curves[0].name, "g");
    EXPECT_EQ(sheet.curves[1].name, "f");
    struct Case {
        const char* name;
        bool allowed;
    };
    const Case cases[] = {{"g", true},          {"f", false},   {"", false},   {"A1", true},
                          {"f'", true},         {"1f", false},  {"'f", false}, {"abcdefgh", true},
                          {"abcdefghi", false}, {"f g", false}, {"ä", false}};
    for (const Case& c : cases)
        EXPECT_EQ(!plot::nameProblem(sheet, 0, c.name), c.allowed) << c.name;
}

TEST(SheetDocument, RefusesWindowsWhoseNumbersWouldNotFit) {
    struct Case {
        plot::SheetWindow window;
        bool allowed;
    };
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const Case cases[] = {
        {{-10, 10, -10, 10}, true},     {{0, 0.001L, -1, 1}, true},
        {{10, -10, -10, 10}, false},    {{-10, 10, 5, 5}, false},
        {{-1e15L, 1e15L, -1, 1}, true}, {{-1e16L, 1, -1, 1}, false},
        {{0, 1e-7L, -1, 1}, false},     {{1e15L - 1e5L, 1e15L, -1, 1}, false},
        {{nan, 1, -1, 1}, false},       {{-2147483648.0L, 2147483647.0L, -1, 1}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(!plot::windowProblem(c.window), c.allowed);
}

plot::Sheet lessonSheet() {
    plot::Sheet sheet;
    plot::TPlotState state;
    state.xmin = -5, state.xmax = 5, state.ymin = -5, state.ymax = 5;
    plot::addCurve(sheet, {plot::Polynomial5{{0, 0, 0, 1, 0, -4}}, state});
    plot::addCurve(sheet, {plot::Sine{2, 1}, state});
    plot::addCurve(sheet, {plot::Root{2}, state});
    sheet.title = "Quadratische Funktionen & der Sinus";
    return sheet;
}

const plot::PageText* findText(const plot::PageLayout& layout, const std::string& words) {
    for (const plot::PageText& t : layout.texts) {
        if (t.text == words) return &t;
    }
    return nullptr;
}

TEST(SheetLayout, PutsNumbersAtTheirTicksAndTheNamesInTheLegend) {
    const auto result = plot::layoutSheet(lessonSheet(), ",");
    ASSERT_TRUE(std::holds_alternative<plot::PageLayout>(result));
    const plot::PageLayout& page = std::get<plot::PageLayout>(result);
    EXPECT_EQ(page.widthMm, 210);
    EXPECT_EQ(page.heightMm, 297);
    // Within the margins of at least 15 mm.
    EXPECT_GE(page.graph.left, 15);
    EXPECT_LE(page.graph.right + 5, 195);
    // Fitted: both axes at the same scale here, as the window is square.
    EXPECT_DOUBLE_EQ(page.scale.xMmPerUnit, page.scale.yMmPerUnit);
    const double originX = page.graph.left + 5 * page.scale.xMmPerUnit;
    const double originY = page.graph.bottom - 5 * page.scale.yMmPerUnit;
    const plot::PageText* two = findText(page, "2");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->anchor, plot::TextAnchor::Centre);
    EXPECT_NEAR(two->at.x, originX + 2 * page.scale.xMmPerUnit, 1e-9);
    EXPECT_GT(two->at.y, originY);
    const plot::PageText* minusFour = findText(page, "−4");
    ASSERT_TRUE(minusFour);
    const plot::PageText* legend = findText(page, "f(x) = x² − 4");
    ASSERT_TRUE(legend);
    EXPECT_GT(legend->at.y, page.graph.bottom);
    EXPECT_TRUE(findText(page, "g(x) = 2·sin(x)"));
    EXPECT_TRUE(findText(page, "h(x) = √(2x)"));
    EXPECT_TRUE(findText(page, "x"));
    EXPECT_TRUE(findText(page, "y"));
    EXPECT_EQ(page.fills.size(), 2u);
    EXPECT_LE(page.content.bottom, 297 - 15);
}

TEST(SheetLayout, AUnitLengthIsKeptOrSaidNotToFit) {
    plot::Sheet sheet = lessonSheet();
    sheet.unitCm = 1;
    const auto fits = plot::layoutSheet(sheet, ",");
    ASSERT_TRUE(std::holds_alternative<plot::PageLayout>(fits));
    const plot::PageLayout& page = std::get<plot::PageLayout>(fits);
    EXPECT_DOUBLE_EQ(page.scale.xMmPerUnit, 10);
    EXPECT_DOUBLE_EQ(page.graph.right - page.graph.left, 100);
    sheet.unitCm = 3;
    const auto tooLarge = plot::layoutSheet(sheet, ",");
    ASSERT_TRUE(std::holds_alternative<plot::UnitTooLarge>(tooLarge));
    EXPECT_DOUBLE_EQ(std::get<plot::UnitTooLarge>(tooLarge).neededWidthCm, 30);
}

TEST(SheetLayout, TheSvgCarriesTheGeometryInMillimetres) {
    const plot::PageLayout page = std::get<plot::PageLayout>(plot::layoutSheet(lessonSheet(), ","));
    const std::string svg = plot::sheetSvg(page);
    EXPECT_NE(svg.find("width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\""),
              std::string::npos);
    EXPECT_NE(svg.find(">f(x) = x² − 4</text>"), std::string::npos);
    EXPECT_NE(svg.find("Quadratische Funktionen &amp; der Sinus"), std::string::npos);
    // The second curve dashed, the third dotted, in multiples of their width.
    EXPECT_NE(svg.find("stroke-dasharray=\"3 1.5\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray=\"0 1.5\""), std::string::npos);
}

}  // namespace

namespace {

TEST(SheetTable, ReadsListsAndRangesOfX) {
    struct Case {
        const char* text;
        std::vector<long double> xs;
        const char* problem;
    };
    const Case cases[] = {
        {"-2; -1; 0; 1; 2", {-2, -1, 0, 1, 2}, nullptr},
        {" 0,5 ;1,5", {0.5L, 1.5L}, nullptr},
        {"7", {7}, nullptr},
        {"-2 bis 2", {-2, -1, 0, 1, 2}, nullptr},
        {"-1 bis 1 Schritt 0,5", {-1, -0.5L, 0, 0.5L, 1}, nullptr},
        {"0 bis 1 Schritt 0,3", {0, 0.3L, 0.6L, 0.9L}, nullptr},
        {"0 bis 11", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, nullptr},
        {"", {}, "Bitte x-Werte angeben"},
        {"a; b", {}, "Die x-Werte sind nicht lesbar"},
        {"1;;2", {}, "Die x-Werte sind nicht lesbar"},
        {"0 bis 12", {}, "Die Tabelle hätte mehr als 12 x-Werte"},
        {"1;2;3;4;5;6;7;8;9;10;11;12;13", {}, "Die Tabelle hätte mehr als 12 x-Werte"},
        {"2 bis 1", {}, "Im Bereich muss der Anfang kleiner sein"},
        {"0 bis 1 Schritt 0", {}, "Im Bereich muss der Anfang kleiner sein"},
        {"0 bis x", {}, "Die x-Werte sind nicht lesbar"},
    };
    for (const Case& c : cases) {
        const auto result = plot::tableXs(c.text, ",");
        if (c.problem) {
            ASSERT_TRUE(std::holds_alternative<std::string_view>(result)) << c.text;
            EXPECT_EQ(std::get<std::string_view>(result).find(c.problem), 0u) << c.text;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::vector<long double>>(result)) << c.text;
        const auto& xs = std::get<std::vector<long double>>(result);
        ASSERT_EQ(xs.size(), c.xs.size()) << c.text;
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(static_cast<double>(xs[i]), static_cast<double>(c.xs[i]), 1e-15) << c.text;
    }
}

TEST(SheetTable, RoundsToTheChosenPlaces) {
    struct Case {
        long double v;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {{2.5L, 2, "2,50"},
                          {-0.004L, 2, "0,00"},
                          {-0.006L, 2, "−0,01"},
                          {1.0L / 3, 0, "0"},
                          {2.5L, 0, "3"},
                          {-1.5L, 0, "−2"},
                          {1234.5678L, 3, "1234,568"},
                          {0.000001L, 6, "0,000001"}};
    for (const Case& c : cases) EXPECT_EQ(plot::roundedDecimal(c.v, c.decimals, ","), c.expected);
    EXPECT_FALSE(plot::roundedDecimal(1e17L, 2, ","));
}

TEST(SheetTable, StandsUnderTheLegendWithOneRowPerCurve) {
    plot::Sheet sheet = lessonSheet();
    sheet.table = plot::SheetTable{{-1, 0, 2, 4}, 2, false};
    const plot::PageLayout page = std::get<plot::PageLayout>(plot::layoutSheet(sheet, ","));
    const plot::PageText* legend = findText(page, "h(x) = √(2x)");
    ASSERT_TRUE(legend);
    struct Cell {
        const char* text;
        int row;
    };
    // f(-1) = -3, g(0) = 0, h(-1) undefined, h(2) = 2, h(4) = 2.83.
    const Cell cells[] = {{"f(x)", 1}, {"−3,00", 1}, {"12,00", 1}, {"g(x)", 2}, {"1,82", 2},
                          {"h(x)", 3}, {"–", 3},     {"2,00", 3},  {"2,83", 3}};
    const plot::PageText* x = findText(page, "x");
    ASSERT_TRUE(x);
    for (const Cell& c : cells) {
        const plot::PageText* t = findText(page, c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_GT(t->at.y, legend->at.y) << c.text;
    }
    EXPECT_LE(page.content.bottom, 297 - 15);
    // Blank: the x row and the names, no y.
    sheet.table->blank = true;
    const plot::PageLayout blank = std::get<plot::PageLayout>(plot::layoutSheet(sheet, ","));
    EXPECT_TRUE(findText(blank, "h(x)"));
    EXPECT_FALSE(findText(blank, "2,83"));
    EXPECT_FALSE(findText(blank, "−3,00"));
}

}  // namespace
