// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/grid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "plot/extended.h"
#include "plot/mapping.h"
#include "surfacepixels.h"

namespace plot {
namespace {

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// The state a successful set-up of these bounds leaves.
TPlotState setUp(std::int32_t xmin, std::int32_t xmax, std::int32_t ymin, std::int32_t ymax,
                 std::int32_t count) {
    TPlotState s;
    s.bereit = kBereit;
    s.hilfspunkte = count;
    s.xmin = xmin;
    s.xmax = xmax;
    s.ymin = ymin;
    s.ymax = ymax;
    s.xlaenge = xmax - xmin;
    s.ylaenge = ymax - ymin;
    s.xfaktor = Ext(300) / Ext(s.xlaenge);
    s.yfaktor = Ext(300) / Ext(s.ylaenge);
    s.xnull = -Ext(xmin) * s.xfaktor;
    s.ynull = Ext(ymin) * s.yfaktor + Ext(300);
    return s;
}

TPlotState defaults(std::int32_t count) {
    return setUp(-10, 10, -10, 10, count);
}

// The grid as its loop reads, one plot per point; a step that is not positive,
// on which the loop would never end, draws nothing.
void literalGrid(const TPlotState& s, Surface& surface) {
    if (s.hilfspunkte != 0 && (Ext(s.xlaenge) / Ext(s.hilfspunkte) <= Ext(0) ||
                               Ext(s.ylaenge) / Ext(s.hilfspunkte) <= Ext(0)))
        return;
    const auto plot = [&](Ext x, Ext y) { surface.setPixel(columnOf(s, x), rowOf(s, y), kBlue); };
    Ext y = Ext(s.ymin);
    Ext x = Ext(s.xmin);
    while (y <= Ext(s.ymax)) {
        while (x <= Ext(s.xmax)) {
            plot(x, y);
            x = x + Ext(s.xlaenge) / Ext(s.hilfspunkte);
        }
        y = y + Ext(s.ylaenge) / Ext(s.hilfspunkte);
        x = Ext(s.xmin);
    }
}

struct Outcome {
    std::vector<Colour> pixels;
    std::optional<FailureKind> failure;
};

template <class Draw>
Outcome run(const TPlotState& s, Draw draw) {
    Surface surface(0x123456);
    surface.fill();
    surface.setPixel(7, 11, kBlack);
    Outcome outcome;
    try {
        draw(s, surface);
    } catch (const ArithmeticError& e) {
        outcome.failure = e.kind();
    }
    outcome.pixels = coloursOf(surface);
    return outcome;
}

std::vector<Point> bluePixels(const std::vector<Colour>& pixels) {
    std::vector<Point> blue;
    for (int y = 0; y < Surface::kSize; ++y) {
        for (int x = 0; x < Surface::kSize; ++x) {
            if (pixels[static_cast<std::size_t>(y * Surface::kSize + x)] == kBlue) {
                blue.push_back({x, y});
            }
        }
    }
    return blue;
}

std::vector<Point> lattice(const std::set<int>& columns, const std::set<int>& rows) {
    std::vector<Point> points;
    for (int y : rows) {
        for (int x : columns) points.push_back({x, y});
    }
    return points;
}

std::string describe(const TPlotState& s) {
    return "x " + std::to_string(s.xmin) + ".." + std::to_string(s.xmax) + " y " +
           std::to_string(s.ymin) + ".." + std::to_string(s.ymax) + " widths " +
           std::to_string(s.xlaenge) + "," + std::to_string(s.ylaenge) + " count " +
           std::to_string(s.hilfspunkte) + " scales " + std::to_string(double(s.xfaktor.value())) +
           "," + std::to_string(double(s.yfaktor.value())) + " origin " +
           std::to_string(double(s.xnull.value())) + "," + std::to_string(double(s.ynull.value()));
}

// With the default bounds the k-th accumulated point lies within far less than
// a pixel of k * 300 / count; none of these is a tie, so it rounds to the
// nearest integer of that fraction.
TEST(HelperGrid, DefaultBoundsGiveTheKnownLattices) {
    struct Case {
        std::int32_t count;
        int pointsPerAxis;
    };
    const Case cases[] = {{20, 21}, {1, 2}, {3, 4}, {11, 11}, {17, 17}, {2, 3}, {300, 301}};
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        std::set<int> columns;
        std::set<int> rows;
        for (int k = 0; k < c.pointsPerAxis; ++k) {
            const int pixel = (600 * k + c.count) / (2 * c.count);
            columns.insert(pixel);
            rows.insert(300 - pixel);
        }
        const Outcome drawn = run(defaults(c.count), drawHelperGrid);
        EXPECT_FALSE(drawn.failure);
        EXPECT_EQ(bluePixels(drawn.pixels), lattice(columns, rows));
    }
}

TEST(HelperGrid, TwentyDivisionsHitEveryWholeNumber) {
    const Outcome drawn = run(defaults(20), drawHelperGrid);
    std::set<int> every15;
    for (int p = 0; p <= 300; p += 15) every15.insert(p);
    EXPECT_EQ(bluePixels(drawn.pixels).size(), 441u);
    EXPECT_EQ(bluePixels(drawn.pixels), lattice(every15, every15));
}

TEST(HelperGrid, OneDivisionMarksTheFourCorners) {
    const Outcome drawn = run(defaults(1), drawHelperGrid);
    const std::vector<Point> corners = {{0, 0}, {300, 0}, {0, 300}, {300, 300}};
    EXPECT_EQ(bluePixels(drawn.pixels), corners);
}

TEST(HelperGrid, DrawsOverTheSurfaceWithoutClearingIt) {
    const Outcome drawn = run(defaults(20), drawHelperGrid);
    EXPECT_EQ(drawn.pixels[11 * Surface::kSize + 7], kBlack);
    EXPECT_EQ(drawn.pixels[1 * Surface::kSize + 1], kWhite);
}

// Steps that are not positive would keep the loop from ending: the grid draws
// nothing, not even its first point, and reports nothing.
TEST(HelperGrid, StepsThatAreNotPositiveDrawNothing) {
    struct Case {
        const char* name;
        TPlotState state;
        std::vector<Point> blue;
    };
    TPlotState negative = defaults(-5);
    TPlotState firstSetUpFailed;  // bounds read, order check failed, nothing derived
    firstSetUpFailed.bereit = kBereit;
    firstSetUpFailed.hilfspunkte = 20;
    firstSetUpFailed.xmin = -10;
    firstSetUpFailed.xmax = 10;
    firstSetUpFailed.ymin = 5;
    firstSetUpFailed.ymax = 5;
    TPlotState wrappedHeight = defaults(2);  // abs(ymin - ymax) wrapped to -2^31
    wrappedHeight.ylaenge = kInt32Min;
    TPlotState negativeWidth = defaults(2);
    negativeWidth.xlaenge = -20;
    TPlotState noColumns = defaults(20);
    noColumns.xmin = 11;
    TPlotState noRows = defaults(20);
    noRows.ymin = 11;
    const Case cases[] = {
        {"negative count", negative, {}},
        {"zero widths before any set-up", firstSetUpFailed, {}},
        {"negative height", wrappedHeight, {}},
        {"negative width", negativeWidth, {}},
        {"xmin above xmax", noColumns, {}},
        {"ymin above ymax", noRows, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome drawn = run(c.state, drawHelperGrid);
        EXPECT_FALSE(drawn.failure);
        EXPECT_EQ(bluePixels(drawn.pixels), c.blue);
    }
}

TEST(HelperGrid, ZeroCountFailsInTheFirstDivision) {
    struct Case {
        const char* name;
        TPlotState state;
        FailureKind kind;
        std::vector<Point> blue;
    };
    TPlotState zeroWidths = defaults(0);
    zeroWidths.xlaenge = 0;
    zeroWidths.ylaenge = 0;
    TPlotState noColumns = defaults(0);
    noColumns.xmin = 11;
    TPlotState noColumnsZeroHeight = noColumns;
    noColumnsZeroHeight.ylaenge = 0;
    const Case cases[] = {
        {"after the first point", defaults(0), FailureKind::DivisionByZero, {{0, 300}}},
        {"zero by zero", zeroWidths, FailureKind::InvalidOperation, {{0, 300}}},
        {"row step of an empty row", noColumns, FailureKind::DivisionByZero, {}},
        {"row step zero by zero", noColumnsZeroHeight, FailureKind::InvalidOperation, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome drawn = run(c.state, drawHelperGrid);
        EXPECT_EQ(drawn.failure, c.kind);
        EXPECT_EQ(bluePixels(drawn.pixels), c.blue);
    }
}

TEST(HelperGrid, ZeroCountReportsDivisionByZero) {
    Surface surface(kWhite);
    try {
        drawHelperGrid(defaults(0), surface);
        FAIL() << "no failure";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Gleitkommadivision durch Null");
    }
}

// A scale of 2^61 + 1 pixels per unit puts x = 0, 1, 2, 3 on pixels 0, 1, 2, 3
// (mod 2^32) and x = 4 at 2^63 + 4, beyond Round. The loop stops at that point:
// on the first row for a column, at the start of the row for a row.
TEST(HelperGrid, RoundingFailurePartWayStopsAtTheFailingPoint) {
    constexpr long double kSteep = 0x1p61L + 1;
    TPlotState columnFails = defaults(10);
    columnFails.xmin = 0;
    columnFails.xmax = 10;
    columnFails.xlaenge = 10;
    columnFails.xfaktor = Ext::fromRaw(kSteep);
    columnFails.xnull = 0;
    TPlotState rowFails = defaults(10);
    rowFails.ymin = 0;
    rowFails.ymax = 10;
    rowFails.ylaenge = 10;
    rowFails.yfaktor = Ext::fromRaw(-kSteep);
    rowFails.ynull = 0;
    std::set<int> everyThirtieth;
    for (int p = 0; p <= 300; p += 30) everyThirtieth.insert(p);

    const Outcome columns = run(columnFails, drawHelperGrid);
    EXPECT_EQ(columns.failure, FailureKind::InvalidOperation);
    EXPECT_EQ(bluePixels(columns.pixels), lattice({0, 1, 2, 3}, {300}));

    const Outcome rows = run(rowFails, drawHelperGrid);
    EXPECT_EQ(rows.failure, FailureKind::InvalidOperation);
    EXPECT_EQ(bluePixels(rows.pixels), lattice(everyThirtieth, {0, 1, 2, 3}));
}

// A failed set-up can leave an old, narrow scale with new, wide bounds. With 300
// pixels per unit, x = 14316558 maps to 2^32 + 104, whose low 32 bits put it on
// column 104; every other point lies off the surface.
TEST(HelperGrid, FarPointsWrapAroundOntoTheSurface) {
    TPlotState s = defaults(1);
    s.xmin = 0;
    s.xmax = 14316558;
    s.xlaenge = 1;
    s.xfaktor = 300;
    s.xnull = 0;
    s.ymin = 0;
    s.ymax = 0;
    const Outcome drawn = run(s, drawHelperGrid);
    EXPECT_FALSE(drawn.failure);
    EXPECT_EQ(bluePixels(drawn.pixels), lattice({0, 104, 300}, {150}));
}

// Where the step is far below a pixel, every column and row between the mapped
// ends is hit; the widest cases are far beyond what the plain loop could run.
TEST(HelperGrid, DenseGridsColourEveryPixel) {
    TPlotState wide = defaults(kInt32Max);  // failed set-up: old scales, widest bounds
    wide.xmin = kInt32Min;
    wide.xmax = kInt32Max;
    wide.ymin = kInt32Min;
    wide.ymax = kInt32Max;
    const TPlotState cases[] = {defaults(1000000), defaults(kInt32Max), wide};
    for (const TPlotState& s : cases) {
        SCOPED_TRACE(describe(s));
        const Outcome drawn = run(s, drawHelperGrid);
        EXPECT_FALSE(drawn.failure);
        EXPECT_EQ(bluePixels(drawn.pixels).size(), std::size_t{Surface::kSize * Surface::kSize});
    }
}

// One axis walked point by point: the visible pixels its accumulated sequence hits.
std::set<int> walkAxis(const TPlotState& s, std::int32_t start, std::int32_t width,
                       std::int32_t bound, std::int32_t (*pixelOf)(const TPlotState&, Ext)) {
    std::array<bool, Surface::kSize> hit{};
    const Ext step = Ext(width) / Ext(s.hilfspunkte);
    for (Ext v = Ext(start); v <= Ext(bound); v = v + step) {
        const std::int32_t p = pixelOf(s, v);
        if (p >= 0 && p < Surface::kSize) hit[static_cast<std::size_t>(p)] = true;
    }
    std::set<int> hits;
    for (int p = 0; p < Surface::kSize; ++p) {
        if (hit[static_cast<std::size_t>(p)]) hits.insert(p);
    }
    return hits;
}

// Long sequences, checked against a walk of each axis (cheap in one dimension,
// far too slow in two): the grid is every walked column in every walked row.
TEST(HelperGrid, LongSequencesMatchAStepByStepWalk) {
    // Two wrap windows, 6.1e6 points; the first maps to 150.5 - 2^32, which
    // rounds to the even 150 - 2^32 and so lands on column 150.
    TPlotState wrapping = defaults(3);
    wrapping.xmin = -14316558;
    wrapping.xmax = 0;
    wrapping.xlaenge = 7;
    wrapping.xfaktor = 300;
    wrapping.xnull = Ext::fromRaw(254.5L);
    TPlotState wide = setUp(-5000, 5000, -10, 10, 1);  // old scales, new widest x bounds
    wide.xmin = kInt32Min;
    wide.xmax = kInt32Max;
    const TPlotState lopsided = setUp(-3, 7, -1000, 1, 1000003);
    EXPECT_EQ(columnOf(wrapping, Ext(wrapping.xmin)), 150);
    const TPlotState cases[] = {defaults(999983), wrapping, wide, lopsided};
    for (const TPlotState& s : cases) {
        SCOPED_TRACE(describe(s));
        const std::set<int> columns = walkAxis(s, s.xmin, s.xlaenge, s.xmax, columnOf);
        const std::set<int> rows = walkAxis(s, s.ymin, s.ylaenge, s.ymax, rowOf);
        const Outcome drawn = run(s, drawHelperGrid);
        EXPECT_FALSE(drawn.failure);
        EXPECT_EQ(bluePixels(drawn.pixels), lattice(columns, rows));
    }
}

// Random states where the plain loop is cheap: successful set-ups, failed ones
// (new bounds with older derived fields, or none), counts of every sign, and
// arbitrary scales that wrap many times or make Round fail part-way.
class RandomStates {
public:
    explicit RandomStates(std::uint64_t seed) : random_(seed) {}

    TPlotState next() {
        for (;;) {
            TPlotState s = candidate();
            if (pointsPerAxis(s.xmin, s.xmax, s.xlaenge, s.hilfspunkte) <= kMaxPoints &&
                pointsPerAxis(s.ymin, s.ymax, s.ylaenge, s.hilfspunkte) <= kMaxPoints) {
                return s;
            }
        }
    }

private:
    static constexpr double kMaxPoints = 80;

    static double pointsPerAxis(std::int32_t from, std::int32_t to, std::int32_t width,
                                std::int32_t count) {
        if (from > to || count == 0 || double(width) / count <= 0) return 1;
        return (double(to) - double(from)) / (double(width) / count) + 1;
    }

    std::int32_t uniform(std::int64_t low, std::int64_t high) {
        return static_cast<std::int32_t>(
            std::uniform_int_distribution<std::int64_t>(low, high)(random_));
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::int32_t bound() {
        switch (uniform(0, 3)) {
            case 0:
                return uniform(-20, 20);
            case 1:
                return uniform(-1000, 1000);
            case 2:
                return uniform(-100000000, 100000000);
            default:
                return uniform(kInt32Min, kInt32Max);
        }
    }

    std::pair<std::int32_t, std::int32_t> orderedBounds() {
        for (;;) {
            const std::int32_t a = bound();
            const std::int32_t b = chance(0.5) ? bound() : a + uniform(1, 40);
            if (a < b && std::int64_t{b} - a <= kInt32Max) return {a, b};
        }
    }

    std::int32_t count() {
        if (chance(0.08)) return uniform(-3, 0);
        if (chance(0.1)) return uniform(kInt32Min, -1);
        return uniform(1, 80);
    }

    TPlotState candidate() {
        const auto [xmin, xmax] = orderedBounds();
        const auto [ymin, ymax] = orderedBounds();
        TPlotState s = setUp(xmin, xmax, ymin, ymax, count());
        switch (uniform(0, 4)) {
            case 0:
                return s;
            case 1: {  // a later set-up failed after reading some or all bounds
                const auto [nxmin, nxmax] = orderedBounds();
                const auto [nymin, nymax] = orderedBounds();
                s.xmin = chance(0.5) ? nxmin : s.xmin;
                s.xmax = chance(0.5) ? nxmax : s.xmax;
                s.ymin = chance(0.5) ? nymin : s.ymin;
                s.ymax = chance(0.5) ? nymax : s.ymax;
                if (chance(0.2)) {  // and no set-up ever succeeded
                    s.xlaenge = s.ylaenge = 0;
                    s.xfaktor = s.yfaktor = s.xnull = s.ynull = 0;
                }
                return s;
            }
            case 2:  // an old scale much narrower than the bounds: many wrap windows
                s.xfaktor =
                    Ext::fromRaw(std::ldexp(1.0L + uniform(0, 1000) / 1000.0L, uniform(0, 40)));
                s.yfaktor =
                    Ext::fromRaw(-std::ldexp(1.0L + uniform(0, 1000) / 1000.0L, uniform(0, 40)));
                s.xnull = Ext::fromRaw(uniform(kInt32Min, kInt32Max) * 7.25L);
                s.ynull = Ext::fromRaw(uniform(kInt32Min, kInt32Max) * 3.5L);
                return s;
            case 3: {  // a fine grid of an old, wide set-up over new, narrow bounds
                s.hilfspunkte = static_cast<std::int32_t>(std::exp2(uniform(600, 3100) / 100.0));
                const auto narrow = [&](std::int32_t from, std::int32_t width) {
                    const double room = double(width) / s.hilfspunkte * (kMaxPoints - 2);
                    const std::int32_t start = uniform(from, from + width);
                    const std::int64_t end = start + static_cast<std::int64_t>(room);
                    return std::pair{
                        start, static_cast<std::int32_t>(std::min<std::int64_t>(end, kInt32Max))};
                };
                std::tie(s.xmin, s.xmax) = narrow(s.xmin, s.xlaenge);
                std::tie(s.ymin, s.ymax) = narrow(s.ymin, s.ylaenge);
                return s;
            }
            default:  // scales large enough for Round to fail somewhere
                s.xfaktor = Ext::fromRaw(std::ldexp(chance(0.5) ? 1.0L : -1.0L, uniform(20, 66)));
                s.yfaktor = Ext::fromRaw(std::ldexp(chance(0.5) ? 1.0L : -1.0L, uniform(20, 66)));
                s.xnull = Ext::fromRaw(chance(0.5) ? 0.0L
                                                   : std::ldexp(1.0L, 62) * (chance(0.5) ? 1 : -1));
                s.ynull = Ext::fromRaw(chance(0.5) ? 0.0L
                                                   : std::ldexp(1.0L, 62) * (chance(0.5) ? 1 : -1));
                return s;
        }
    }

    std::mt19937_64 random_;
};

TEST(HelperGrid, MatchesThePlainLoopPixelForPixel) {
    RandomStates states(20240611);
    int failures = 0;
    int drawnAny = 0;
    int manyPoints = 0;
    for (int i = 0; i < 3000; ++i) {
        const TPlotState s = states.next();
        SCOPED_TRACE(describe(s));
        const Outcome expected = run(s, literalGrid);
        const Outcome drawn = run(s, drawHelperGrid);
        ASSERT_EQ(drawn.failure, expected.failure);
        ASSERT_EQ(drawn.pixels, expected.pixels);
        failures += expected.failure.has_value();
        const std::size_t blue = bluePixels(expected.pixels).size();
        drawnAny += blue > 0;
        manyPoints += blue > 1000;
    }
    // The mix must really reach the failing, the drawing and the fine paths.
    EXPECT_GT(failures, 100);
    EXPECT_GT(drawnAny, 1000);
    EXPECT_GT(manyPoints, 100);
}

}  // namespace
}  // namespace plot
