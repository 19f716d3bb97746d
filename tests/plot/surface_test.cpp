// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "surfacepixels.h"

namespace plot {
namespace {

// Lines drawn by Surface are compared pixel by pixel with pictures from a slow, separate
// calculation. ReferenceLine computes where one step lies; one reference walks every step, while
// the other asks only about positions on the surface and so copes with any length. The two are
// checked against each other on moderate segments, which justifies using the second alone for
// extreme endpoints. Hand-written cases pin down direction, ties and clipping, and the remaining
// tests cover filling, single pixels, polylines, the pen and the generation counter.
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// Across the full int range, both the minor distance and the step number approach 2^32, so their
// product needs more than 64 bits.
__extension__ typedef __int128 Wide;

// The reference line, straight from its definition: along the longer axis,
// step k of n sits at the start plus delta*k/n on the other axis, rounded to
// the nearest integer with a tie going back towards the start.
struct ReferenceLine {
    Point a, b;

    // At exactly 45 degrees x counts as the longer axis.
    bool alongX() const { return absolute(dx()) >= absolute(dy()); }
    std::int64_t steps() const { return alongX() ? absolute(dx()) : absolute(dy()); }

    // Needs at least one step, since it divides by their number. For (0, 0) to (6, 2), step 2
    // scales to 4; 4 / 6 gives 0 with rest 4, and 8 > 6 rounds up, so the pixel is (2, 1).
    Point at(std::int64_t k) const {
        const std::int64_t n = steps();
        const std::int64_t major = alongX() ? dx() : dy();
        const std::int64_t minor = alongX() ? dy() : dx();
        const std::int64_t majorPos = (alongX() ? a.x : a.y) + (major > 0 ? k : -k);
        const Wide scaled = Wide{minor} * k;
        Wide offset = scaled / n;
        const Wide rest = scaled % n;
        // Division truncates towards zero and the rest takes the sign of `scaled`, so its
        // magnitude is compared and the offset is moved away from the start. The strict comparison
        // keeps ties back: halfway along (0, 0) to (2, 1) the rest is 1, and 2 > 2 fails, leaving
        // row 0.
        if (2 * (rest < 0 ? -rest : rest) > n) offset += scaled < 0 ? -1 : 1;
        const auto minorPos = static_cast<std::int64_t>((alongX() ? a.y : a.x) + offset);
        return alongX() ? Point{clampForPoint(majorPos), clampForPoint(minorPos)}
                        : Point{clampForPoint(minorPos), clampForPoint(majorPos)};
    }

    // Widened before subtracting, because the span from the smallest to the largest int is
    // 4294967295 and overflows 32 bits.
    std::int64_t dx() const { return std::int64_t{b.x} - a.x; }
    std::int64_t dy() const { return std::int64_t{b.y} - a.y; }
    static std::int64_t absolute(std::int64_t v) { return v < 0 ? -v : v; }
    // Positions off the surface only need to stay off it.
    static std::int32_t clampForPoint(std::int64_t v) {
        // Both limits are just outside the surface, so a far position stays invisible, and
        // narrowing to 32 bits can't wrap it back into view.
        return static_cast<std::int32_t>(v < -1 ? -1 : v > Surface::kSize ? Surface::kSize : v);
    }
};

bool onSurface(Point p) {
    return p.x >= 0 && p.x < Surface::kSize && p.y >= 0 && p.y < Surface::kSize;
}

// Walks every step, visible or not: only usable for moderate lengths.
Pixels walkedReference(Point a, Point b) {
    const ReferenceLine line{a, b};
    Pixels pixels;
    // Stops before the last step, because a segment doesn't colour its end.
    for (std::int64_t k = 0; k < line.steps(); ++k) {
        const Point p = line.at(k);
        if (onSurface(p)) pixels.push_back(p);
    }
    return sorted(pixels);
}

// Visits the 301 positions of the longer axis that lie on the surface and asks
// which step reaches each one: usable for any length.
Pixels visitedReference(Point a, Point b) {
    const ReferenceLine line{a, b};
    Pixels pixels;
    const std::int64_t start = line.alongX() ? a.x : a.y;
    const bool forward = (line.alongX() ? line.dx() : line.dy()) > 0;
    for (std::int64_t pos = 0; pos < Surface::kSize; ++pos) {
        const std::int64_t k = forward ? pos - start : start - pos;
        // Positions behind the start or at and beyond the end belong to no drawn step. With equal
        // endpoints there are no steps, so every position is skipped and at() never divides by
        // zero.
        if (k < 0 || k >= line.steps()) continue;
        const Point p = line.at(k);
        if (onSurface(p)) pixels.push_back(p);
    }
    return sorted(pixels);
}

Pixels drawnSegment(Point a, Point b) {
    Surface surface(kWhite);
    surface.setPen(kBlack);
    surface.segment(a, b);
    return drawnPixels(surface);
}

// Sorting makes the direction of the run irrelevant. A segment from x = 300 to 0 is therefore
// expected as 300 pixels upwards from x = 1, its end at 0 being left out.
Pixels run(Point from, int dx, int dy, int count) {
    Pixels pixels;
    for (int i = 0; i < count; ++i) pixels.push_back({from.x + i * dx, from.y + i * dy});
    return sorted(pixels);
}

TEST(Surface, StartsInTheBackgroundColourAndFillMakesItWhite) {
    constexpr Colour kFace = 0xF0F0F0;
    Surface surface(kFace);
    EXPECT_EQ(pixelsNot(surface, kFace), Pixels{});
    // The pen is made black first, so that finding it white afterwards shows the fill changed it.
    surface.setPen(kBlack);
    surface.fill();
    EXPECT_EQ(pixelsNot(surface, kWhite), Pixels{});
    EXPECT_EQ(surface.pen(), kWhite) << "the fill leaves the pen white";
}

TEST(Surface, SetPixelColoursExactlyThatPixelAndClipsTheRest) {
    Surface surface(kWhite);
    const Point inside[] = {{0, 0}, {300, 0}, {0, 300}, {300, 300}, {17, 42}};
    for (Point p : inside) surface.setPixel(p.x, p.y, kBlue);
    // The points sit directly beyond each edge, and the last one uses extreme values that would
    // overflow careless index arithmetic.
    const Point outside[] = {{-1, 0}, {0, -1}, {301, 0}, {0, 301}, {kMinInt, kMaxInt}};
    for (Point p : outside) surface.setPixel(p.x, p.y, kBlue);
    EXPECT_EQ(drawnPixels(surface), sorted(Pixels(std::begin(inside), std::end(inside))));
    EXPECT_EQ(surface.pixel(17, 42), kBlue);
}

TEST(Surface, SegmentsColourTheirStartAndNotTheirEnd) {
    struct Case {
        const char* name;
        Point a, b;
        Pixels expected;
    };
    // Ties depend on where a segment starts, so the same line appears in both directions with
    // different pixels. The anti-diagonal's endpoints are chosen to add up to 300: -2147483347 +
    // 2147483647 = 300, so it passes through (0, 300) and (300, 0).
    const Case cases[] = {
        {"rightwards", {0, 150}, {300, 150}, run({0, 150}, 1, 0, 300)},
        {"leftwards", {300, 150}, {0, 150}, run({1, 150}, 1, 0, 300)},
        {"upwards", {150, 300}, {150, 0}, run({150, 1}, 0, 1, 300)},
        {"downwards", {7, 3}, {7, 8}, run({7, 3}, 0, 1, 5)},
        {"diagonal down-right", {0, 0}, {5, 5}, run({0, 0}, 1, 1, 5)},
        {"diagonal up-right", {295, 145}, {300, 150}, run({295, 145}, 1, 1, 5)},
        {"diagonal down-left", {155, 5}, {150, 0}, run({151, 1}, 1, 1, 5)},
        {"diagonal up-left", {145, 5}, {150, 0}, run({145, 5}, 1, -1, 5)},
        {"single step", {10, 10}, {11, 10}, {{10, 10}}},
        {"zero length", {10, 10}, {10, 10}, {}},
        {"tie along x goes back to the start's row", {0, 0}, {2, 1}, {{0, 0}, {1, 0}}},
        {"the same tie walked backwards", {2, 1}, {0, 0}, {{1, 1}, {2, 1}}},
        {"tie along y goes back to the start's column", {0, 0}, {1, 2}, {{0, 0}, {0, 1}}},
        {"tie upwards", {4, 4}, {2, 0}, {{4, 4}, {4, 3}, {3, 2}, {3, 1}}},
        {"shallow slope", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {"end on the surface, start far off",
         {150, 2000000000},
         {150, 150},
         run({150, 151}, 0, 1, 150)},
        {"column through the surface", {3, 2000000000}, {3, -5}, run({3, 0}, 0, 1, 301)},
        {"row across the whole int range", {kMinInt, 5}, {kMaxInt, 5}, run({0, 5}, 1, 0, 301)},
        {"row across it backwards", {kMaxInt, 5}, {kMinInt, 5}, run({0, 5}, 1, 0, 301)},
        {"diagonal across the whole int range",
         {kMinInt, kMinInt},
         {kMaxInt, kMaxInt},
         run({0, 0}, 1, 1, 301)},
        {"anti-diagonal through both corners",
         {-2147483347, kMaxInt},
         {kMaxInt, -2147483347},
         run({0, 300}, 1, -1, 301)},
        {"far off, never crossing", {kMinInt, 5}, {-1, 2000000000}, {}},
        {"starts just past the last column", {301, 0}, {400, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawnSegment(c.a, c.b), sorted(c.expected)) << c.name;
    }
}

// Draws one segment and its reference picture side by side and compares the
// whole surfaces, so a stray pixel anywhere counts.
class SegmentAgainstReference : public testing::Test {
protected:
    // The pen is set after filling because the fill leaves it white, and white segments would be
    // invisible.
    SegmentAgainstReference() {
        drawn_.fill();
        expected_.fill();
        drawn_.setPen(kBlack);
    }

    // Expects both surfaces to be white and leaves them so on success, which saves clearing them
    // for each of thousands of segments. After a mismatch nothing is wiped, so callers must stop
    // there, as ASSERT_TRUE does.
    template <class Reference>
    testing::AssertionResult matches(Point a, Point b, Reference reference) {
        drawn_.segment(a, b);
        const Pixels pixels = reference(a, b);
        for (Point p : pixels) expected_.setPixel(p.x, p.y, kBlack);
        lastEmpty_ = pixels.empty();
        if (std::memcmp(drawn_.rgb32(), expected_.rgb32(), kBytes) != 0) {
            return testing::AssertionFailure()
                   << testing::PrintToString(a) << " -> " << testing::PrintToString(b)
                   << "\n drawn: " << testing::PrintToString(drawnPixels(drawn_))
                   << "\n expected: " << testing::PrintToString(pixels);
        }
        // Both pictures are the same, so wiping the expected pixels leaves both white.
        for (Point p : pixels) {
            // setPixel brings its own colour, so the pen of `drawn_` stays black for the next
            // segment.
            drawn_.setPixel(p.x, p.y, kWhite);
            expected_.setPixel(p.x, p.y, kWhite);
        }
        return testing::AssertionSuccess();
    }
    bool lastEmpty() const { return lastEmpty_; }

private:
    static constexpr std::size_t kBytes =
        std::size_t{Surface::kSize} * Surface::kSize * sizeof(std::uint32_t);
    Surface drawn_{kWhite};
    Surface expected_{kWhite};
    // Lets a test count how many segments had visible pixels, since two empty pictures also match.
    bool lastEmpty_ = true;
};

TEST_F(SegmentAgainstReference, ClippedSegmentsMatchTheWalkedReference) {
    std::mt19937 random(20240611);
    struct Spread {
        const char* name;
        int low, high, count;
    };
    // The long segments are fewer because the walked reference visits every step, up to 40000 for
    // one segment.
    const Spread spreads[] = {
        {"short, around the surface", -40, 340, 4000},
        {"long, mostly off the surface", -20000, 20000, 300},
    };
    for (const Spread& spread : spreads) {
        std::uniform_int_distribution<int> coordinate(spread.low, spread.high);
        for (int i = 0; i < spread.count; ++i) {
            const Point a{coordinate(random), coordinate(random)};
            const Point b{coordinate(random), coordinate(random)};
            ASSERT_TRUE(matches(a, b, walkedReference)) << spread.name;
        }
    }
}

TEST(Surface, ReferencesAgreeOnModerateSegments) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-3000, 3300);
    for (int i = 0; i < 300; ++i) {
        const Point a{coordinate(random), coordinate(random)};
        const Point b{coordinate(random), coordinate(random)};
        ASSERT_EQ(visitedReference(a, b), walkedReference(a, b))
            << testing::PrintToString(a) << " -> " << testing::PrintToString(b);
    }
}

TEST_F(SegmentAgainstReference, SegmentsWithExtremeEndpointsMatchTheVisitedReference) {
    std::mt19937 random(99);
    std::uniform_int_distribution<std::int32_t> anywhere(kMinInt, kMaxInt);
    std::uniform_int_distribution<int> near(-1000, 1300);
    int crossing = 0;
    for (int i = 0; i < 3000; ++i) {
        const Point far{anywhere(random), anywhere(random)};
        const Point close{near(random), near(random)};
        // Each pair is drawn both ways, as the uncoloured end and the direction of ties change
        // with the start.
        for (auto [a, b] : {std::pair{far, close}, std::pair{close, far}}) {
            ASSERT_TRUE(matches(a, b, visitedReference));
            if (!lastEmpty()) ++crossing;
        }
    }
    EXPECT_GT(crossing, 100) << "too few of the random segments reach the surface to prove much";
}

TEST(Surface, PolylineIsItsSegmentsWithoutTheLastPoint) {
    Surface surface(kWhite);
    surface.setPen(kBlack);
    const Point corners[] = {{0, 0}, {10, 0}, {10, 10}, {-5, 10}};
    surface.polyline(corners);
    // Each corner is coloured once, as the start of its next segment. The last segment runs from x
    // = 10 out past the left edge, leaving the 11 pixels from 10 down to 0.
    Pixels expected = run({0, 0}, 1, 0, 10);
    for (Point p : run({10, 0}, 0, 1, 10)) expected.push_back(p);
    for (Point p : run({0, 10}, 1, 0, 11)) expected.push_back(p);
    EXPECT_EQ(drawnPixels(surface), sorted(expected));
}

TEST(Surface, PolylinesOfFewOrEqualPointsColourNothing) {
    Surface surface(kWhite);
    surface.setPen(kBlack);
    const Point one[] = {{5, 5}};
    surface.polyline(one);
    // A hundred segments of zero length, none of which has a step to colour.
    const std::vector<Point> origin(101, Point{0, 0});
    surface.polyline(origin);
    surface.polyline({});
    EXPECT_EQ(drawnPixels(surface), Pixels{});
}

TEST(Surface, SegmentsUseThePenColour) {
    Surface surface(kWhite);
    surface.setPen(kBlue);
    surface.segment({0, 0}, {3, 0});
    EXPECT_EQ(pixelsNot(surface, kWhite), run({0, 0}, 1, 0, 3));
    EXPECT_EQ(surface.pixel(2, 0), kBlue);
}

TEST(Surface, GenerationChangesWithEveryDrawingThatReachesThePixels) {
    Surface surface(kWhite);
    std::uint64_t seen = surface.generation();
    // Remembers the generation at each call, so a check covers only what was drawn since the check
    // before it.
    const auto changed = [&] {
        const bool result = surface.generation() != seen;
        seen = surface.generation();
        return result;
    };
    surface.fill();
    EXPECT_TRUE(changed()) << "fill";
    surface.setPen(kBlack);
    EXPECT_FALSE(changed()) << "pen";
    surface.segment({0, 0}, {5, 5});
    EXPECT_TRUE(changed()) << "segment";
    surface.setPixel(1, 1, kBlue);
    EXPECT_TRUE(changed()) << "pixel";
    const Point points[] = {{0, 0}, {4, 0}};
    surface.polyline(points);
    EXPECT_TRUE(changed()) << "polyline";
    // Both calls lie wholly outside the surface. Counting them as drawing would make pictures look
    // altered when no pixel had changed.
    surface.segment({-10, -10}, {-1, -1});
    surface.setPixel(301, 0, kBlue);
    EXPECT_FALSE(changed()) << "clipped away entirely";
}

}  // namespace
}  // namespace plot
