// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/explore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "plot/coordinates.h"
#include "plot/curve.h"
#include "plot/extended.h"
#include "plot/mapping.h"
#include "plot/readout.h"
#include "plot/surface.h"

namespace plot {
namespace {

// Explores drawn curves and checks the result against landmarks worked out by hand, against a
// column-by-column recomputation, and against the exact German texts. Each case goes the same way:
// drawn() sets up a plot from the window texts, explore() turns the curve into columns and
// landmarks, and the test reads those directly or through stepText, summaryText and
// landmarkColumn. The first two column tests share the case list of curves(), while the text and
// jump tests bring their own tables. No plot state is carried from one case to the next. On this
// default window one column is 20 / 300 = 1/15 wide, so column 150 is x = 0 and column 198 is x =
// 3.2.
constexpr BoundTexts kDefault{"-10", "10", "-10", "10"};
constexpr long double kPi = std::numbers::pi_v<long double>;

// Coefficients that are not whole numbers come in as long double literals, so they keep extended
// precision instead of being rounded to double first.
Ext decimal(long double v) {
    return Ext::fromRaw(v);
}

// The surface is needed only to set up the plot and ends with this call; the curve is made of the
// function and the state that initPlot filled in.
DrawnCurve drawn(const CurveFunction& function, const BoundTexts& bounds) {
    TPlotState state;
    Surface surface(kWhite);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A refused window
    // is therefore reported, but the case still runs on.
    EXPECT_TRUE(initPlot(state, surface, bounds));
    return {function, state};
}

// Coefficients run from the highest power down, and the x^5 and x^4 places are fixed at 0:
// polynomial(0, 1, 0, 0) is x², polynomial(1, 0, -1, 0) is x³ - x.
Polynomial5 polynomial(std::int32_t c3, std::int32_t c2, std::int32_t c1, std::int32_t c0) {
    return Polynomial5{{0, 0, c3, c2, c1, c0}};
}

// x (x² - 1)(x² - 4)(x² - 9): zeros at -3 … 3.
Polynomial7 sevenZeros() {
    // Multiplied out this is x^7 - 14x^5 + 49x³ - 36x. At x = 1 the coefficients add up to 1 - 14
    // + 49 - 36 = 0, as they must for a zero there.
    return Polynomial7{{Ext(1), Ext(0), Ext(-14), Ext(0), Ext(49), Ext(0), Ext(-36), Ext(0)}};
}

// 1 - 1e-20 x²: in 80 bits exactly 1 for |x| below about 2.3, a level top.
Polynomial7 levelTop() {
    // c[i] belongs to the power 7 - i, so index 5 is x² and index 7 the constant; the other
    // coefficients stay at their default. The flat run around x = 0 has to come out as one
    // maximum, not as one per column.
    Polynomial7 p;
    p.c[5] = decimal(-1e-20L);
    p.c[7] = Ext(1);
    return p;
}

// x^5 on x from -10000 to 10000: beyond |x| = 3612.1 the unclamped pixel
// row is outside the 64-bit range, where the curve command fails; between, far
// below and above the picture, 0 at x = 0.
constexpr BoundTexts kFarX{"-10000", "10000", "-10", "10"};
// The picture has 15 rows per unit of y, so the row reaches 2^63 = 9.22e18 at about x^5 = 6.15e17,
// which gives the 3612.1. Columns are 66.67 apart here: column 95 (x = -3666.67) fails, column 96
// (x = -3600) is merely below the picture.
const Polynomial5 kFifth{{1, 0, 0, 0, 0, 0}};

// One landmark that must be found. Kind and column decide the match; the position in the list does
// not matter.
struct Expected {
    LandmarkKind kind;
    long double x;  // where it is mathematically
};

// A curve with its complete list of landmarks. The count is compared too, so leaving one out fails
// the test, and an empty list demands that nothing is found.
struct CurveCase {
    const char* name;
    CurveFunction function;
    BoundTexts bounds;
    std::vector<Expected> landmarks;
};

using K = LandmarkKind;

// Where the landmarks are, worked out on paper (the turning points and picture
// edges of the degree 7 curve from its derivative, to five places).
std::vector<CurveCase> curves() {
    // x² reaches the top edge y = 10 here.
    const long double r10 = std::sqrt(10.0L);
    // -x² + 12 crosses the bottom edge here: 12 - 22 = -10.
    const long double r22 = std::sqrt(22.0L);
    // The zeros of -x² + 12.
    const long double r12 = std::sqrt(12.0L);
    // -x² + 12 crosses the top edge here: 12 - 2 = 10.
    const long double r2 = std::sqrt(2.0L);
    // Despite the name this is 0.577, not 0.333: the derivative 3x² - 1 of x³ - x is zero at 1 /
    // sqrt(3).
    const long double third = 1.0L / std::sqrt(3.0L);
    // Several kinds may fall on the same x, and each is listed. A curve already inside the picture
    // at the left edge has no Enters, and one still inside at the right edge has no Leaves. The y
    // axis counts whenever x = 0 is in the window, even if the curve is outside the picture there.
    // A stretch lying on the x axis gives one zero where the curve rises from it or becomes
    // undefined, but the constant 0 gives none.
    return {
        {"x^2",
         polynomial(0, 1, 0, 0),
         kDefault,
         {{K::Enters, -r10}, {K::Zero, 0}, {K::Minimum, 0}, {K::YAxis, 0}, {K::Leaves, r10}}},
        {"x^3 - x",
         polynomial(1, 0, -1, 0),
         {"-2", "2", "-2", "2"},
         {{K::Enters, -1.52138L},
          {K::Zero, -1},
          {K::Maximum, -third},
          {K::Zero, 0},
          {K::YAxis, 0},
          {K::Minimum, third},
          {K::Zero, 1},
          {K::Leaves, 1.52138L}}},
        {"sin x",
         Sine{Ext(1), Ext(1)},
         kDefault,
         {{K::Zero, -3 * kPi},
          {K::Minimum, -2.5L * kPi},
          {K::Zero, -2 * kPi},
          {K::Maximum, -1.5L * kPi},
          {K::Zero, -kPi},
          {K::Minimum, -0.5L * kPi},
          {K::Zero, 0},
          {K::YAxis, 0},
          {K::Maximum, 0.5L * kPi},
          {K::Zero, kPi},
          {K::Minimum, 1.5L * kPi},
          {K::Zero, 2 * kPi},
          {K::Maximum, 2.5L * kPi},
          {K::Zero, 3 * kPi}}},
        // Zero left of the axis, rising to the right of it.
        {"2 cos(x / 2)",
         Cosine{Ext(2), decimal(0.5L)},
         kDefault,
         {{K::Zero, -3 * kPi},
          {K::Minimum, -2 * kPi},
          {K::Zero, -kPi},
          {K::Maximum, 0},
          {K::YAxis, 0},
          {K::Zero, kPi},
          {K::Minimum, 2 * kPi},
          {K::Zero, 3 * kPi}}},
        // sin x + cos x = sqrt(2) sin(x + pi / 4).
        {"sin x + cos x",
         SineCosine{Ext(1), Ext(1), Ext(1), Ext(1)},
         kDefault,
         {{K::Minimum, -2.75L * kPi},
          {K::Zero, -2.25L * kPi},
          {K::Maximum, -1.75L * kPi},
          {K::Zero, -1.25L * kPi},
          {K::Minimum, -0.75L * kPi},
          {K::Zero, -0.25L * kPi},
          {K::YAxis, 0},
          {K::Maximum, 0.25L * kPi},
          {K::Zero, 0.75L * kPi},
          {K::Minimum, 1.25L * kPi},
          {K::Zero, 1.75L * kPi},
          {K::Maximum, 2.25L * kPi},
          {K::Zero, 2.75L * kPi}}},
        {"root of 2x", Root{Ext(2)}, kDefault, {{K::Zero, 0}, {K::YAxis, 0}}},
        {"root of 2x leaving the top",
         Root{Ext(2)},
         {"-10", "10", "-10", "2"},
         {{K::Zero, 0}, {K::YAxis, 0}, {K::Leaves, 2}}},
        // Zero left of the axis, the root of a negative number right of it.
        {"root of -2x",
         Root{Ext(-2)},
         kDefault,
         {{K::Zero, 0}, {K::YAxis, 0}, {K::UndefinedStart, 0}}},
        {"root of -x, undefined but at its left edge",
         Root{Ext(-1)},
         {"0", "10", "-10", "10"},
         {{K::Zero, 0}, {K::YAxis, 0}, {K::UndefinedStart, 0}}},
        {"root of -x, undefined everywhere", Root{Ext(-1)}, {"1", "10", "-10", "10"}, {}},
        {"x^5 far out",
         kFifth,
         kFarX,
         {{K::UndefinedEnd, -3612.1L},
          {K::Zero, 0},
          {K::YAxis, 0},
          {K::Enters, 0},
          {K::Leaves, 0},
          {K::UndefinedStart, 3612.1L}}},
        // A third of a pixel above the top: its row rounds into the picture,
        // but the curve command clamps it above.
        {"constant just above the top", Cosine{decimal(10.02L), Ext(0)}, kDefault, {{K::YAxis, 0}}},
        {"0", polynomial(0, 0, 0, 0), kDefault, {{K::YAxis, 0}}},
        {"constant 5", polynomial(0, 0, 0, 5), kDefault, {{K::YAxis, 0}}},
        {"x^2 + 20, above the picture", polynomial(0, 1, 0, 20), kDefault, {{K::YAxis, 0}}},
        // Its maximum 12 is above the picture and not named.
        {"-x^2 + 12",
         polynomial(0, -1, 0, 12),
         kDefault,
         {{K::Enters, -r22},
          {K::Zero, -r12},
          {K::Leaves, -r2},
          {K::YAxis, 0},
          {K::Enters, r2},
          {K::Zero, r12},
          {K::Leaves, r22}}},
        {"degree 7",
         sevenZeros(),
         {"-4", "4", "-100", "100"},
         {{K::Enters, -3.10758L},
          {K::Zero, -3},
          {K::Maximum, -2.67804L},
          {K::Zero, -2},
          {K::Minimum, -1.59578L},
          {K::Zero, -1},
          {K::Maximum, -0.53065L},
          {K::Zero, 0},
          {K::YAxis, 0},
          {K::Minimum, 0.53065L},
          {K::Zero, 1},
          {K::Maximum, 1.59578L},
          {K::Zero, 2},
          {K::Minimum, 2.67804L},
          {K::Zero, 3},
          {K::Leaves, 3.10758L}}},
        {"level top", levelTop(), {"-10", "10", "-1", "2"}, {{K::Maximum, 0}, {K::YAxis, 0}}},
    };
}

// Uses the plot's own mapping from x to column. On the default window pi falls at (3.14159 + 10) *
// 15 = 197.1, so in column 197.
std::int32_t nearestColumn(const TPlotState& state, long double x) {
    return columnOf(state, decimal(x));
}

TEST(Explore, FindsTheLandmarksWhereTheyAreMathematically) {
    for (const CurveCase& c : curves()) {
        SCOPED_TRACE(c.name);
        const DrawnCurve curve = drawn(c.function, c.bounds);
        const Exploration e = explore(curve);
        ASSERT_EQ(e.landmarks.size(), c.landmarks.size());
        std::vector<bool> used(e.landmarks.size(), false);
        for (const Expected& expected : c.landmarks) {
            const std::int32_t column = nearestColumn(curve.state, expected.x);
            bool found = false;
            for (std::size_t i = 0; i < e.landmarks.size() && !found; ++i) {
                const Landmark& l = e.landmarks[i];
                if (used[i] || l.kind != expected.kind || std::abs(l.column - column) > 1) continue;
                used[i] = found = true;
                if (l.kind == K::Zero || l.kind == K::Maximum || l.kind == K::Minimum) {
                    EXPECT_LE(std::abs(l.x.value() - expected.x), 0.005L)
                        << "refined to the hundredths";
                }
            }
            EXPECT_TRUE(found) << landmarkName(expected.kind) << " near x = " << expected.x
                               << " (column " << column << ")";
        }
        for (std::size_t i = 1; i < e.landmarks.size(); ++i) {
            EXPECT_LE(e.landmarks[i - 1].column, e.landmarks[i].column) << "ordered by column";
        }
    }
}

// The caption's x, as the readout writes it for the column.
std::string captionX(const TPlotState& state, std::int32_t column, const char* separator) {
    // Row 150 is arbitrary: it affects the y part of the caption, which is cut off below.
    const std::optional<std::string> caption = positionCaption(state, column, 150, separator);
    // An absent caption becomes an empty text, so the comparison in the caller fails instead of
    // reading an empty optional.
    if (!caption) return {};
    // Drops the first character and everything from the divider on. The divider is searched with
    // its blanks, so the decimal comma in a number such as 0,67 is not taken for it.
    return caption->substr(1, caption->find("  ,  ") - 1);
}

// Recomputes each column from graphX, valueAt and samplePoint, and demands exactly the same x, y
// and row from the exploration. This ties what is said about a column to what the readout shows
// and the sampler draws.
TEST(Explore, EachColumnIsTheReadoutsXAndTheSamplersRow) {
    for (const CurveCase& c : curves()) {
        SCOPED_TRACE(c.name);
        const DrawnCurve curve = drawn(c.function, c.bounds);
        const TPlotState& s = curve.state;
        const Exploration e = explore(curve);
        EXPECT_EQ(e.state, s);
        for (std::int32_t column = 0; column < kExploredColumns; ++column) {
            SCOPED_TRACE(column);
            const ExploredColumn& got = e.columns[static_cast<std::size_t>(column)];
            const Ext x = graphX(s, column);
            EXPECT_EQ(got.x, x);
            for (const char* separator : {",", "."}) {
                const std::string said = stepText(e, column, separator);
                // The x part ends at the first comma followed by a blank. A decimal comma has a
                // digit after it, so "x = 0,67, y = 0,44" is cut after 0,67.
                EXPECT_EQ(said.substr(0, said.find(", ")), "x = " + captionX(s, column, separator));
            }
            Ext y;
            Point sample;
            // Both steps share one try block, because either failure makes the column undefined:
            // the root of a negative number fails in the value, x^5 far out fails in the
            // conversion to a pixel.
            try {
                y = valueAt(curve.function, x);
                sample = samplePoint(s, x, y);
            } catch (const ArithmeticError&) {
                EXPECT_EQ(got.kind, ColumnKind::Undefined);
                EXPECT_EQ(got.row, -1);
                // After a failure y and sample hold no result for this column, so the checks below
                // must be skipped.
                continue;
            }
            EXPECT_EQ(got.y, y);
            // The kind decides which row to expect: the sampled row inside the picture, or the
            // nearest edge row when the curve is outside.
            switch (got.kind) {
                case ColumnKind::Value:
                    EXPECT_EQ(got.row, sample.y);
                    break;
                case ColumnKind::Above:
                    // Rows grow downwards, so above the picture means a smaller row than that of
                    // ymax. The sampled row may lie outside, while the stored one is held at 0.
                    EXPECT_LT(sample.y, rowOf(s, Ext(s.ymax)));
                    EXPECT_EQ(got.row, 0);
                    break;
                case ColumnKind::Below:
                    // The mirror case: a larger row than that of ymin, stored as 300.
                    EXPECT_GT(sample.y, rowOf(s, Ext(s.ymin)));
                    EXPECT_EQ(got.row, 300);
                    break;
                case ColumnKind::Undefined:
                    // Reached only when the value and its pixel were computed without error, so an
                    // undefined column is wrong here.
                    ADD_FAILURE() << "a defined value classified undefined";
                    break;
            }
        }
    }
}

// The full text of one column, written once with a decimal comma and once with a decimal point.
struct StepCase {
    CurveFunction function;
    BoundTexts bounds;
    std::int32_t column;
    const char* comma;
    const char* point;
};

TEST(Explore, SaysEachStepAsTheReadoutWritesItsNumbers) {
    const StepCase cases[] = {
        {polynomial(0, 1, 0, 0), kDefault, 150, "x = 0, y = 0, Nullstelle, Tiefpunkt, y-Achse",
         "x = 0, y = 0, Nullstelle, Tiefpunkt, y-Achse"},
        // x = 3.2 is above 10 squared: the curve leaves the picture at the
        // column before, the last inside, which says its y as "kommt ins Bild" does.
        {polynomial(0, 1, 0, 0), kDefault, 197, "x = 3,13, y = 9,82, verlässt das Bild",
         "x = 3.13, y = 9.82, verlässt das Bild"},
        {polynomial(0, 1, 0, 0), kDefault, 198, "x = 3,2, oberhalb des Bildes",
         "x = 3.2, oberhalb des Bildes"},
        {polynomial(0, 1, 0, 0), kDefault, 0, "x = -10, oberhalb des Bildes",
         "x = -10, oberhalb des Bildes"},
        {polynomial(0, 1, 0, 0), kDefault, 160, "x = 0,67, y = 0,44", "x = 0.67, y = 0.44"},
        {polynomial(1, 0, -1, 0), kDefault, 165, "x = 1, y = 0, Nullstelle",
         "x = 1, y = 0, Nullstelle"},
        // The maximum at -1/sqrt(3) = -0.5774, refined between the columns.
        {polynomial(1, 0, -1, 0), kDefault, 141, "x = -0,6, y = 0,38, Hochpunkt bei x = -0,58",
         "x = -0.6, y = 0.38, Hochpunkt bei x = -0.58"},
        {polynomial(1, 0, -1, 0), kDefault, 159, "x = 0,6, y = -0,38, Tiefpunkt bei x = 0,58",
         "x = 0.6, y = -0.38, Tiefpunkt bei x = 0.58"},
        {polynomial(1, 0, -1, 0),
         {"-2", "2", "-2", "2"},
         0,
         "x = -2, unterhalb des Bildes",
         "x = -2, unterhalb des Bildes"},
        // Column 197 is x = 3.1333…, the zero pi lies between it and the next.
        {Sine{Ext(1), Ext(1)}, kDefault, 197, "x = 3,13, y = 0,01, Nullstelle bei x = 3,14",
         "x = 3.13, y = 0.01, Nullstelle bei x = 3.14"},
        {Root{Ext(-2)}, kDefault, 151, "x = 0,07, nicht definiert, Beginn nicht definiert",
         "x = 0.07, nicht definiert, Beginn nicht definiert"},
        {Root{Ext(-2)}, kDefault, 300, "x = 10, nicht definiert", "x = 10, nicht definiert"},
        {Root{Ext(-1)},
         {"-10", "10", "-10", "2"},
         150,
         "x = 0, y = 0, Nullstelle, y-Achse",
         "x = 0, y = 0, Nullstelle, y-Achse"},
        {polynomial(0, -1, 0, 12), kDefault, 150, "x = 0, oberhalb des Bildes, y-Achse",
         "x = 0, oberhalb des Bildes, y-Achse"},
        // -x² + 12 comes back into the picture at x = 1.4142: column 172 is 1.4667.
        {polynomial(0, -1, 0, 12), kDefault, 172, "x = 1,47, y = 9,85, kommt ins Bild",
         "x = 1.47, y = 9.85, kommt ins Bild"},
        {sevenZeros(),
         {"-4", "4", "-100", "100"},
         188,
         "x = 1,01, y = 0,64, Nullstelle bei x = 1",
         "x = 1.01, y = 0.64, Nullstelle bei x = 1"},
        {kFifth, kFarX, 95, "x = -3666,67, nicht definiert, Ende nicht definiert",
         "x = -3666.67, nicht definiert, Ende nicht definiert"},
        {kFifth, kFarX, 96, "x = -3600, unterhalb des Bildes", "x = -3600, unterhalb des Bildes"},
        {kFifth, kFarX, 150, "x = 0, y = 0, Nullstelle, y-Achse, kommt ins Bild, verlässt das Bild",
         "x = 0, y = 0, Nullstelle, y-Achse, kommt ins Bild, verlässt das Bild"},
        {kFifth, kFarX, 151, "x = 66,67, oberhalb des Bildes", "x = 66.67, oberhalb des Bildes"},
        {kFifth, kFarX, 205, "x = 3666,67, nicht definiert, Beginn nicht definiert",
         "x = 3666.67, nicht definiert, Beginn nicht definiert"},
        {Cosine{decimal(10.02L), Ext(0)}, kDefault, 150, "x = 0, oberhalb des Bildes, y-Achse",
         "x = 0, oberhalb des Bildes, y-Achse"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.comma);
        const Exploration e = explore(drawn(c.function, c.bounds));
        EXPECT_EQ(stepText(e, c.column, ","), c.comma);
        EXPECT_EQ(stepText(e, c.column, "."), c.point);
    }
}

// The function text is not part of the case, because the test takes it from curveText.
struct SummaryCase {
    CurveFunction function;
    BoundTexts bounds;
    const char* window;  // what follows the function text
};

// Covers the grammar of the counts (kein, keine, 1 and plural) and the sentences that replace
// them.
TEST(Explore, SummarySaysTheFunctionTheWindowAndTheCounts) {
    // Only what lies inside the picture is counted: -x² + 12 has no Hochpunkt because its top at
    // 12 is above y = 10, and the root of 3x has no Nullstelle when the window starts at y = 1. A
    // curve that is wholly above, wholly below, on the x axis or nowhere defined gets a phrase
    // instead of counts. Being undefined in part is added at the end.
    const SummaryCase cases[] = {
        {polynomial(0, 1, 0, 0), kDefault,
         " im Fenster x von -10 bis 10, y von -10 bis 10: 1 Nullstelle, kein Hochpunkt, 1 "
         "Tiefpunkt."},
        {polynomial(1, 0, -1, 0),
         {"-2", "2", "-3", "5"},
         " im Fenster x von -2 bis 2, y von -3 bis 5: 3 Nullstellen, 1 Hochpunkt, 1 Tiefpunkt."},
        {Sine{decimal(0.5L), Ext(1)}, kDefault,
         " im Fenster x von -10 bis 10, y von -10 bis 10: 7 Nullstellen, 3 Hochpunkte, 3 "
         "Tiefpunkte."},
        {sevenZeros(),
         {"-4", "4", "-100", "100"},
         " im Fenster x von -4 bis 4, y von -100 bis 100: 7 Nullstellen, 3 Hochpunkte, 3 "
         "Tiefpunkte."},
        {polynomial(0, -1, 0, 12), kDefault,
         " im Fenster x von -10 bis 10, y von -10 bis 10: 2 Nullstellen, kein Hochpunkt, kein "
         "Tiefpunkt."},
        {polynomial(0, 0, 0, 0), kDefault,
         " im Fenster x von -10 bis 10, y von -10 bis 10: liegt auf "
         "der x-Achse."},
        {Cosine{decimal(2.5L), Ext(0)}, kDefault,
         " im Fenster x von -10 bis 10, y von -10 bis 10: waagerecht bei y = 2,5, keine "
         "Nullstelle, kein Hochpunkt, kein Tiefpunkt."},
        {polynomial(0, 1, 0, 20), kDefault,
         " im Fenster x von -10 bis 10, y von -10 bis 10: ganz oberhalb des Bildes."},
        {polynomial(0, -1, 0, -20),
         {"-5", "5", "-10", "10"},
         " im Fenster x von -5 bis 5, y von -10 bis 10: ganz unterhalb des Bildes."},
        {polynomial(1, 0, 0, 0),
         {"-10", "10", "-1", "1"},
         " im Fenster x von -10 bis 10, y von -1 bis 1: 1 Nullstelle, kein Hochpunkt, kein "
         "Tiefpunkt."},
        {Root{Ext(-1)},
         {"1", "10", "-10", "10"},
         " im Fenster x von 1 bis 10, y von -10 bis 10: nirgends definiert."},
        {kFifth, kFarX,
         " im Fenster x von -10000 bis 10000, y von -10 bis 10: 1 Nullstelle, kein Hochpunkt, kein "
         "Tiefpunkt, teilweise nicht definiert."},
        {Cosine{decimal(10.02L), Ext(0)}, kDefault,
         " im Fenster x von -10 bis 10, y von -10 bis 10: ganz oberhalb des Bildes."},
        {Root{Ext(3)},
         {"-10", "10", "-10", "10"},
         " im Fenster x von -10 bis 10, y von -10 bis 10: 1 Nullstelle, kein Hochpunkt, kein "
         "Tiefpunkt."},
        {Root{Ext(-3)},
         {"-10", "10", "-10", "10"},
         " im Fenster x von -10 bis 10, y von -10 bis 10: liegt auf der x-Achse, teilweise nicht "
         "definiert."},
        {Root{Ext(3)},
         {"-10", "10", "1", "10"},
         " im Fenster x von -10 bis 10, y von 1 bis 10: keine Nullstelle, kein Hochpunkt, kein "
         "Tiefpunkt."},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.window);
        const DrawnCurve curve = drawn(c.function, c.bounds);
        const Exploration e = explore(curve);
        for (const char* separator : {",", "."}) {
            std::string window = c.window;
            // Converted to std::string so that the characters are compared and not the pointers.
            if (std::string(separator) == ".") {
                // The level is the one number here with a decimal sign. The other commas divide
                // the sentence and must stay, so just this one is replaced: in "y = 2,5" it is at
                // offset 5.
                const std::size_t level = window.find("y = 2,5");
                if (level != std::string::npos) window.replace(level + 5, 1, ".");
            }
            // The function's own text comes from curveText on both sides of the claim, so this
            // checks how the summary is put together, not how a function is written.
            EXPECT_EQ(summaryText(e, curve.function, separator),
                      "Kurve " + curveText(curve.function, separator) + window);
        }
    }
}

// A jump from a column to the right (1) or left (-1); no value in to means that there is no
// landmark that way.
struct JumpCase {
    std::int32_t from;
    int direction;
    std::optional<std::int32_t> to;
};

// The landmarks of sin x on the default window are at the columns of
// k pi / 2: 9, 32, 56, 79, 103, 126, 150 (two), 174, 197, 221, 244, 268, 291.
TEST(Explore, JumpsToTheNextAndThePreviousLandmark) {
    const Exploration e = explore(drawn(Sine{Ext(1), Ext(1)}, kDefault));
    // The search is strict, so starting on a landmark moves on to the next: 9 leads to 32. The
    // zero and the y axis share column 150 and make a single stop. There is no wrapping round at
    // the ends, and direction 0 finds nothing even on a landmark.
    const JumpCase cases[] = {
        {0, 1, 9},
        {9, 1, 32},
        {10, 1, 32},
        {126, 1, 150},
        {150, 1, 174},
        {150, -1, 126},
        {174, -1, 150},
        {291, 1, std::nullopt},
        {300, 1, std::nullopt},
        {300, -1, 291},
        {9, -1, std::nullopt},
        {0, -1, std::nullopt},
        {150, 0, std::nullopt},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.direction));
        EXPECT_EQ(landmarkColumn(e, c.from, c.direction), c.to);
    }
    // This curve is undefined in its whole window and has no landmarks, so a jump inwards from
    // either edge must find nothing.
    const Exploration none = explore(drawn(Root{Ext(-1)}, {"1", "10", "-10", "10"}));
    EXPECT_EQ(landmarkColumn(none, 0, 1), std::nullopt);
    EXPECT_EQ(landmarkColumn(none, 300, -1), std::nullopt);
}

TEST(Explore, SaysThePositionWithTheWindowAndWhatTheCurveDoesAtATypedX) {
    const DrawnCurve parabola = drawn(polynomial(0, 1, 0, 0), kDefault);
    const Exploration e = explore(parabola);
    EXPECT_EQ(positionWithBounds(e, 180, ","),
              "x = 2, y = 4, im Fenster x von -10 bis 10, y von -10 bis 10");
    const Exploration narrow = explore(drawn(Root{Ext(-1)}, {"-3", "7", "0", "4"}));
    EXPECT_EQ(positionWithBounds(narrow, 300, "."),
              "x = 7, nicht definiert, im Fenster x von -3 bis 7, y von 0 bis 4");

    struct Case {
        const char* name;
        long double x;
        std::optional<std::int32_t> column;
        const char* said;
    };
    const Case cases[] = {
        {"a column's own x", 2.0L, 180, "x = 2, y = 4"},
        {"between two columns, the nearer", 1.5L, 172, "x = 1,5, y = 2,25"},
        {"just past the middle", 1.54L, 173, "x = 1,54, y = 2,37"},
        {"the left bound", -10.0L, 0, "x = -10, oberhalb des Bildes"},
        {"the right bound", 10.0L, 300, "x = 10, oberhalb des Bildes"},
        {"beyond the window", 10.01L, std::nullopt, "x = 10,01, oberhalb des Bildes"},
        {"far beyond", -1e30L, std::nullopt, "x = -1E30, nicht definiert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nearestColumn(e, decimal(c.x)), c.column);
        EXPECT_EQ(pointText(e, parabola.function, decimal(c.x), ","), c.said);
    }
}

}  // namespace
}  // namespace plot
