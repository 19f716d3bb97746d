// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing as SVG, read back with a small element reader of its own: the
// curve's polyline against the sampler's points, the axes and arrow heads
// against the surface's pixels, the helper points square by square, the
// colours, the bounds in the margin, and the refusal of an incomplete record.
#include "plot/vectorpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plot/coordinates.h"
#include "plot/curve.h"
#include "plot/grid.h"
#include "plot/showncurve.h"
#include "plot/surface.h"
#include "surfacepixels.h"

namespace plot {
namespace {

// Draws on a Surface, has svgPicture write the surface's record as SVG, and reads that text back
// to compare it with pixels, sample points and bounds. A Drawing first sets up state and surface
// through initPlot, which records the axes, and later calls add a curve or the helper points. The
// SVG then passes through svgOf, elements and named, and pixelsOf or blueSquares turn its numbers
// back into pixel coordinates. The element list is flat and in document order, and several tests
// lean on that order to tell axes, curve and grid apart.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  // of a <text> element
};

// Start tags with their attributes, and the text up to the next tag; end
// tags, the declaration and the document's own text are passed over.
std::vector<Element> elements(const std::string& svg) {
    // Nesting is lost: a child simply follows its parent in the list. Callers that need the
    // enclosing group have to work it out from the order.
    std::vector<Element> found;
    std::size_t at = svg.find('<');
    while (at != std::string::npos) {
        // The first '>' ends the tag, so this reader needs attribute values that hold no such
        // character.
        const std::size_t end = svg.find('>', at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "unclosed tag at " << at;
            break;
        }
        const std::string tag = svg.substr(at + 1, end - at - 1);
        const std::size_t next = svg.find('<', end);
        if (!tag.empty() && tag[0] != '/' && tag[0] != '?') {
            Element e;
            // For a tag without attributes, such as <g>, i is npos: the whole tag is the name and
            // the attribute loop is not entered.
            std::size_t i = tag.find_first_of(" \n/");
            e.name = tag.substr(0, i);
            while (i != std::string::npos) {
                // The slash of a self-closing tag counts as a separator, so it is skipped here and
                // the loop ends instead of taking it for an attribute.
                const std::size_t nameStart = tag.find_first_not_of(" \n/", i);
                if (nameStart == std::string::npos) break;
                const std::size_t equals = tag.find("=\"", nameStart);
                // When no equals sign is found, equals + 2 wraps round to 1. That is still a valid
                // start for the search, and the check below then rejects the attribute.
                const std::size_t close = tag.find('"', equals + 2);
                if (equals == std::string::npos || close == std::string::npos) {
                    ADD_FAILURE() << "bad attribute in <" << tag << ">";
                    break;
                }
                e.attributes[tag.substr(nameStart, equals - nameStart)] =
                    tag.substr(equals + 2, close - equals - 2);
                // Going on behind the closing quote keeps spaces and slashes inside a value from
                // being taken for separators.
                i = close + 1;
            }
            // The text is taken for every kind of element, so for those other than <text> it may
            // be just the white space before the next tag.
            e.text = svg.substr(end + 1, (next == std::string::npos ? svg.size() : next) - end - 1);
            found.push_back(std::move(e));
        }
        at = next;
    }
    return found;
}

// The numbers of a list such as "1.5,2.5 3.5,4.5".
std::vector<long double> numbersOf(const std::string& text) {
    // Commas and spaces are treated alike, so the pairing into x and y is left to the caller.
    std::vector<long double> numbers;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" ,", at)) != std::string::npos) {
        std::size_t used = 0;
        // stold reports how many characters it used, which is where the next search starts: for
        // "1.5,2.5" it uses 3, and the comma at index 3 is then skipped. Text that is no number
        // makes it throw, which fails the test.
        numbers.push_back(std::stold(text.substr(at), &used));
        at += used;
    }
    return numbers;
}

// The matches are copied, in document order, so the result stays valid when the list passed in is
// a temporary, as it is in most calls here.
std::vector<Element> named(const std::vector<Element>& all, const std::string& name) {
    std::vector<Element> some;
    for (const Element& e : all)
        if (e.name == name) some.push_back(e);
    return some;
}

// Where a line's end is written: the centre of its pixel, moved half a pixel back along
// the segment from `from` to `to`, on the segment's longer axis by exactly a half.
std::pair<long double, long double> movedEnd(Point end, Point from, Point to) {
    const long double dx = static_cast<long double>(to.x) - from.x;
    const long double dy = static_cast<long double>(to.y) - from.y;
    const long double longer = std::max(std::fabs(dx), std::fabs(dy));
    return {end.x + 0.5L - 0.5L * dx / longer, end.y + 0.5L - 0.5L * dy / longer};
}

bool near(std::pair<long double, long double> a, long double x, long double y) {
    return std::fabs(a.first - x) < 1e-6L && std::fabs(a.second - y) < 1e-6L;
}

// A polyline's points back as the pixels that drew it: each inner point is a pixel
// centre; the two ends are their pixels' centres moved half a pixel back (movedEnd),
// found among the pixels around them.
std::vector<Point> pixelsOf(const Element& polyline) {
    const std::string text = polyline.attributes.at("points");
    const std::vector<long double> numbers = numbersOf(text);
    EXPECT_EQ(numbers.size() % 2, 0u) << text;
    const std::size_t count = numbers.size() / 2;
    if (count < 2) {
        ADD_FAILURE() << "a line of fewer than two points: " << text;
        return {};
    }
    std::vector<Point> points(count);
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const long double x = numbers[2 * i];
        const long double y = numbers[2 * i + 1];
        const auto px = static_cast<std::int32_t>(std::floor(x));
        const auto py = static_cast<std::int32_t>(std::floor(y));
        EXPECT_EQ(static_cast<long double>(px) + 0.5L, x) << "not a pixel centre: " << text;
        EXPECT_EQ(static_cast<long double>(py) + 0.5L, y) << "not a pixel centre: " << text;
        points[i] = {px, py};
    }
    const auto around = [&](std::size_t i) {
        std::vector<Point> candidates;
        const auto x = static_cast<std::int32_t>(std::floor(numbers[2 * i]));
        const auto y = static_cast<std::int32_t>(std::floor(numbers[2 * i + 1]));
        for (std::int32_t dy = -1; dy <= 1; ++dy)
            for (std::int32_t dx = -1; dx <= 1; ++dx) candidates.push_back({x + dx, y + dy});
        return candidates;
    };
    const std::size_t last = count - 1;
    const auto fits = [&](Point first, Point final) {
        const Point second = last == 1 ? final : points[1];
        const Point beforeLast = last == 1 ? first : points[last - 1];
        return near(movedEnd(first, first, second), numbers[0], numbers[1]) &&
               near(movedEnd(final, beforeLast, final), numbers[2 * last], numbers[2 * last + 1]);
    };
    for (const Point first : around(0)) {
        for (const Point final : around(last)) {
            if (!fits(first, final)) continue;
            points[0] = first;
            points[last] = final;
            return points;
        }
    }
    ADD_FAILURE() << "ends not moved half a pixel back from pixel centres: " << text;
    return points;
}

// A refused record is reported as a failure but does not stop the caller, so tests check the
// number of elements before they index into them.
std::string svgOf(const Surface& surface, bool withBounds = false) {
    const std::optional<std::string> svg = svgPicture(surface.record(), withBounds);
    EXPECT_TRUE(svg.has_value());
    return svg.value_or("");
}

// State and surface belong together: initPlot fills both from the bounds, and every later drawing
// call takes the same pair. The bounds must be valid, since a failed set-up is reported as a test
// failure.
struct Drawing {
    TPlotState state;
    Surface surface{kWhite};

    explicit Drawing(const BoundTexts& bounds, std::int32_t helperPoints = 20) {
        state.hilfspunkte = helperPoints;
        EXPECT_TRUE(initPlot(state, surface, bounds));
    }
    // The ASSERT leaves just this helper when the curve is not drawn; the calling test runs on and
    // has to notice the missing polyline itself.
    void curve(const CurveFunction& f) {
        ASSERT_EQ(plotkurve(state, surface, [&](Ext x) { return valueAt(f, x); }),
                  CurveOutcome::Drawn);
    }
    // Computes the expected pixels apart from the record: each x is i * h + xmin, and samplePoint
    // maps the value there to a pixel. With xlaenge 20 and xmin -10, h is 0.2 and i = 50 lies at x
    // = 0, up to rounding.
    std::vector<Point> samples(const CurveFunction& f) const {
        std::vector<Point> points;
        const Ext h = Ext(state.xlaenge) / Ext(100);
        for (int i = 0; i < kSamples; ++i) {
            // The operations are done in Ext and in this order because the test compares pixels
            // exactly; another order could round differently and move a point by one pixel.
            const Ext x = Ext(i) * h + Ext(state.xmin);
            points.push_back(samplePoint(state, x, valueAt(f, x)));
        }
        return points;
    }
};

TEST(VectorPicture, CurveIsOnePolylineThroughTheSamplersPoints) {
    struct Case {
        const char* name;
        BoundTexts bounds;
        CurveFunction function;
    };
    // The cases include functions that leave the y range by far. Their expected points come from
    // samplePoint as well, so the treatment of such values is compared without being repeated
    // here.
    const Case cases[] = {
        {"parabola", {"-10", "10", "-10", "10"}, Polynomial5{{0, 0, 0, 1, 0, 0}}},
        {"steep quintic clamped", {"-3", "7", "-2", "1"}, Polynomial5{{1, -2, 0, 3, -1, 5}}},
        {"sine", {"-10", "10", "-3", "3"}, Sine{Ext(2), Ext::fromRaw(0.5L)}},
        {"cosine narrow", {"0", "1", "-1", "1"}, Cosine{Ext(1), Ext(7)}},
        {"root", {"-5", "20", "-1", "6"}, Root{Ext(2)}},
        {"sine plus cosine",
         {"-20", "20", "-5", "5"},
         SineCosine{Ext(1), Ext(2), Ext(3), Ext::fromRaw(0.25L)}},
        {"degree 7 wide",
         {"-100000", "100000", "-7", "2000000000"},
         Polynomial7{{Ext(0), Ext(0), Ext(0), Ext(0), Ext(0), Ext::fromRaw(0.001L),
                      Ext::fromRaw(-0.5L), Ext(2)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Drawing for each case starts with an empty record, so strokes of an earlier
        // curve cannot add to the count.
        Drawing d(c.bounds);
        d.curve(c.function);
        const std::vector<Element> lines = named(elements(svgOf(d.surface)), "polyline");
        // Setting up records six strokes before the curve is drawn, which makes the curve the last
        // polyline. The count is asserted first because back() needs a list that is not empty.
        ASSERT_EQ(lines.size(), 7u) << "six strokes of the axes, one of the curve";
        // The comparison covers order and repeats: neighbouring samples that fall on the same
        // pixel must still appear as separate points.
        EXPECT_EQ(pixelsOf(lines.back()), d.samples(c.function));
        EXPECT_EQ(lines.back().attributes.at("stroke"), "#000000");
        EXPECT_EQ(lines.back().attributes.at("stroke-width"), "1");
        EXPECT_EQ(lines.back().attributes.at("fill"), "none");
    }
}

// Each stroke of the axes starts on a pixel the surface coloured black (a
// segment colours its start), both axes run edge to edge through the origin's
// pixel, and the four arrow strokes end on the tips of the axes.
TEST(VectorPicture, AxesAndArrowHeadsAreTheStrokesTheSurfaceDrew) {
    struct Case {
        BoundTexts bounds;
        Point origin;  // where the axes cross, in pixels
    };
    const Case cases[] = {
        {{"-10", "10", "-10", "10"}, {150, 150}},
        {{"-2", "8", "-1", "5"}, {60, 250}},
        {{"0", "3", "-6", "0"}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bounds.xmin) + " " + std::string(c.bounds.ymin));
        Drawing d(c.bounds);
        const std::vector<Element> lines = named(elements(svgOf(d.surface)), "polyline");
        ASSERT_EQ(lines.size(), 6u);
        std::vector<std::vector<Point>> strokes;
        for (const Element& line : lines) {
            strokes.push_back(pixelsOf(line));
            ASSERT_EQ(strokes.back().size(), 2u);
            EXPECT_EQ(line.attributes.at("stroke"), "#000000");
            const Point start = strokes.back().front();
            const bool onSurface = start.x >= 0 && start.x < Surface::kSize && start.y >= 0 &&
                                   start.y < Surface::kSize;
            if (onSurface) {
                EXPECT_EQ(d.surface.pixel(start.x, start.y), kBlack) << start.x << "," << start.y;
            }
        }
        const Point xTip{300, c.origin.y};
        const Point yTip{c.origin.x, 0};
        EXPECT_EQ(strokes[0], (std::vector<Point>{{0, c.origin.y}, xTip}));
        EXPECT_EQ(strokes[1], (std::vector<Point>{{c.origin.x, 300}, yTip}));
        // Edge to edge of the pixels the axes colour: from the left edge of column 0 to
        // the left edge of the tip's column, from the bottom edge of row 300 to the
        // bottom edge of the tip's row.
        const std::string row = std::to_string(c.origin.y) + ".500000";
        const std::string column = std::to_string(c.origin.x) + ".500000";
        EXPECT_EQ(lines[0].attributes.at("points"), "0.000000," + row + " 300.000000," + row);
        EXPECT_EQ(lines[1].attributes.at("points"), column + ",301.000000 " + column + ",1.000000");
        for (int i = 2; i < 4; ++i) {
            EXPECT_EQ(strokes[i].back(), xTip);
            EXPECT_EQ(strokes[i].front().x, 295);
            EXPECT_EQ(std::abs(strokes[i].front().y - c.origin.y), 5);
        }
        for (int i = 4; i < 6; ++i) {
            EXPECT_EQ(strokes[i].back(), yTip);
            EXPECT_EQ(strokes[i].front().y, 5);
            EXPECT_EQ(std::abs(strokes[i].front().x - c.origin.x), 5);
        }
        for (int x = 0; x < 300; ++x) EXPECT_EQ(d.surface.pixel(x, c.origin.y), kBlack) << x;
    }
}

// The squares the SVG fills in blue, from its row templates and their uses.
std::set<std::pair<int, int>> blueSquares(const std::string& svg) {
    // Keys carry a leading '#', so that the xlink:href of a use can be looked up unchanged.
    std::map<std::string, std::vector<std::pair<int, int>>> templates;  // column, width
    std::set<std::pair<int, int>> squares;
    const std::vector<Element> all = elements(svg);
    // The first pass collects the row templates and the single squares, and the second resolves
    // the uses, so each template is known by the time it is looked up.
    for (const Element& e : all) {
        if (e.name == "path") {
            // Runs "M<column> 0h<width>v1h-<width>z", one after the other.
            std::istringstream d(e.attributes.at("d"));
            char m, h, v, back, z;
            int column, row, width, one, height;
            // The characters and numbers are read in turn: "M5 0h3v1h-3z" gives column 5, row 0,
            // width 3, one 1 and height -3, a run over columns 5, 6 and 7. The variable height
            // receives the way back, hence the test against -width.
            while (d >> m >> column >> row >> h >> width >> v >> one >> back >> height >> z) {
                EXPECT_TRUE(m == 'M' && row == 0 && h == 'h' && v == 'v' && one == 1 &&
                            back == 'h' && height == -width && z == 'z');
                templates["#" + e.attributes.at("id")].push_back({column, width});
            }
            // The loop ends on any failed read. The end of the text shows that the runs were used
            // up rather than broken off at a character that does not fit.
            EXPECT_TRUE(d.eof()) << e.attributes.at("d");
        }
        // A rectangle without an x is passed over before its fill is asked for, because at()
        // throws on a missing attribute.
        if (e.name == "rect" && e.attributes.count("x") && e.attributes.at("fill") == "#0000ff") {
            EXPECT_EQ(e.attributes.at("width"), "1");
            EXPECT_EQ(e.attributes.at("height"), "1");
            squares.insert({std::stoi(e.attributes.at("x")), std::stoi(e.attributes.at("y"))});
        }
    }
    std::string fill;
    for (const Element& e : all) {
        // With nesting lost, the fill of a use is taken from the last group before it that states
        // one.
        if (e.name == "g" && e.attributes.count("fill")) fill = e.attributes.at("fill");
        if (e.name != "use") continue;
        EXPECT_EQ(fill, "#0000ff");
        const int y = std::stoi(e.attributes.at("y"));
        // A run is laid into the row of its use: column 5 and width 3 used at y = 40 fill (5,40),
        // (6,40) and (7,40). A use of an unknown template throws and fails the test.
        for (const auto& [column, width] : templates.at(e.attributes.at("xlink:href")))
            for (int x = column; x < column + width; ++x) squares.insert({x, y});
    }
    return squares;
}

// Reads the finished pixels rather than the record, which gives blueSquares something independent
// to be compared with.
std::set<std::pair<int, int>> bluePixels(const Surface& surface) {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < Surface::kSize; ++y)
        for (int x = 0; x < Surface::kSize; ++x)
            if (surface.pixel(x, y) == kBlue) pixels.insert({x, y});
    return pixels;
}

TEST(VectorPicture, HelperPointsAreTheSquaresOfTheirPixels) {
    struct Case {
        const char* name;
        BoundTexts bounds;
        std::int32_t count;
    };
    // The counts range from a sparse grid to more points than the surface has pixels in a row.
    // With count 0 the drawing breaks off with an ArithmeticError, and what was drawn until then
    // must still appear in the SVG.
    const Case cases[] = {
        {"default grid", {"-10", "10", "-10", "10"}, 20},
        {"coarse", {"-3", "9", "-40", "2"}, 3},
        {"every pixel", {"0", "5", "0", "5"}, 1000},
        {"count 0 fails after the first point", {"-10", "10", "-10", "10"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d(c.bounds, c.count);
        // The curve comes before the grid so that no black pixel is laid over a blue one;
        // otherwise the pixels would show fewer blue squares than the record holds.
        d.curve(Polynomial5{{0, 0, 0, 0, 1, 0}});
        try {
            drawHelperGrid(d.state, d.surface);
        } catch (const ArithmeticError&) {
            EXPECT_EQ(c.count, 0);
        }
        const std::string once = svgOf(d.surface);
        const std::set<std::pair<int, int>> blue = bluePixels(d.surface);
        // Without this, a grid that draws nothing would pass, as two empty sets are equal.
        ASSERT_FALSE(blue.empty());
        EXPECT_EQ(blueSquares(once), blue);
        // Drawing the same grid a second time must leave the SVG text identical. The count of 0
        // throws again here, and the comparison still has to hold.
        try {
            drawHelperGrid(d.state, d.surface);
        } catch (const ArithmeticError&) {
        }
        EXPECT_EQ(svgOf(d.surface), once) << "the grid again changes nothing";
    }
}

// What is drawn later lies on top: the curve drawn over the helper points
// comes after them, the helper points drawn over the curve after it.
TEST(VectorPicture, ShapesKeepTheOrderTheyWereDrawnIn) {
    for (const bool gridFirst : {true, false}) {
        SCOPED_TRACE(gridFirst);
        Drawing d({"-10", "10", "-10", "10"});
        const CurveFunction line = Polynomial5{{0, 0, 0, 0, 1, 0}};
        if (gridFirst) drawHelperGrid(d.state, d.surface);
        d.curve(line);
        if (!gridFirst) drawHelperGrid(d.state, d.surface);
        const std::vector<Element> all = elements(svgOf(d.surface));
        // -1 stands for not found, so the two ASSERT_GE checks stop the test before a missing
        // shape can enter the comparison.
        std::ptrdiff_t curve = -1;
        std::ptrdiff_t firstUse = -1;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The curve is told from the axes by its number of points: it has kSamples of them, an
            // axis or arrow stroke has two.
            if (all[i].name == "polyline" && pixelsOf(all[i]).size() == kSamples)
                curve = static_cast<std::ptrdiff_t>(i);
            if (all[i].name == "use" && firstUse < 0) firstUse = static_cast<std::ptrdiff_t>(i);
        }
        ASSERT_GE(curve, 0);
        ASSERT_GE(firstUse, 0);
        // SVG paints elements in document order, so the higher index is the shape on top. With the
        // grid drawn first, the curve must have it.
        EXPECT_EQ(curve > firstUse, gridFirst);
    }
}

TEST(VectorPicture, BackgroundIsTheSurfacesColour) {
    struct Case {
        const char* name;
        Colour background;
        bool cleared;
        const char* fill;
    };
    // An untouched surface keeps the colour it was constructed with, while fill() without an
    // argument turns it white whatever that colour was.
    const Case cases[] = {
        {"never drawn shows the panel", 0xF0F0F0, false, "#f0f0f0"},
        {"cleared is white", 0xD4D0C8, true, "#ffffff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface surface(c.background);
        if (c.cleared) surface.fill();
        const std::vector<Element> all = elements(svgOf(surface));
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.front().name, "svg");
        EXPECT_EQ(all.front().attributes.at("viewBox"), "0 0 301 301");
        const std::vector<Element> rects = named(all, "rect");
        // The clip rectangle stands before the background, so the background is rects[1]; the
        // exact count guards that index.
        ASSERT_EQ(rects.size(), 2u) << "the clip and the background";
        EXPECT_EQ(rects[1].attributes.at("fill"), c.fill);
        EXPECT_EQ(rects[1].attributes.at("width"), "301");
        EXPECT_TRUE(named(all, "polyline").empty());
    }
}

TEST(VectorPicture, DrawingBeyondTheRecordIsRefusedUntilCleared) {
    Surface surface(kWhite);
    surface.fill();
    surface.setPen(kBlack);
    // The loop includes i = kShapes and so draws one shape more than the record holds. The
    // remainder keeps the start within the rows 0 to 300: i = 301 starts at row 0 again.
    for (std::size_t i = 0; i <= DrawingRecord::kShapes; ++i)
        surface.segment({0, static_cast<std::int32_t>(i % 301)}, {300, 0});
    EXPECT_FALSE(surface.record().complete());
    EXPECT_FALSE(svgPicture(surface.record(), false).has_value());
    // The points have a limit of their own: here one single shape goes over it, with kPoints + 1
    // points that all lie at (0, 0).
    std::array<Point, DrawingRecord::kPoints + 1> many{};
    Surface longLine(kWhite);
    longLine.polyline(many);
    EXPECT_FALSE(svgPicture(longLine.record(), false).has_value());
    // Clearing makes the first surface's record usable again, although it had overflowed before.
    surface.fill();
    EXPECT_TRUE(svgPicture(surface.record(), false).has_value());
}

// A segment whose ends lie far off (a wrapped pixel coordinate) is written as
// its part near the surface, on the same line, so that no viewer misplaces it.
TEST(VectorPicture, FarSegmentsAreCutToTheirPartNearTheSurface) {
    constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
    struct Case {
        Point a, b;
        bool crosses;
    };
    // The first three segments cross the surface or touch its corner. The last two pass below it,
    // one at the far end of the range and one at y = 400, close by but very long.
    const Case cases[] = {
        {{295, kLow + 3}, {300, kHigh - 2}, true},
        {{kLow, 20}, {kHigh, 280}, true},
        {{kHigh, kHigh}, {0, 0}, true},
        {{0, kHigh}, {300, kHigh}, false},
        {{-5000000, 400}, {5000000, 400}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a.x) + "," + std::to_string(c.a.y));
        Surface surface(kWhite);
        surface.fill();
        surface.setPen(kBlack);
        surface.segment(c.a, c.b);
        // Checks the expected flag against the pixels first, so that the SVG is not measured by a
        // wrong expectation.
        EXPECT_EQ(!pixelsNot(surface, kWhite).empty(), c.crosses) << "the surface agrees";
        const std::vector<Element> lines = named(elements(svgOf(surface)), "polyline");
        // A segment that misses the surface leaves no polyline at all, not an empty or a shortened
        // one.
        if (!c.crosses) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        const std::string points = lines[0].attributes.at("points");
        const std::vector<long double> v = numbersOf(points);
        ASSERT_EQ(v.size(), 4u) << points;
        const long double ax = c.a.x + 0.5L, ay = c.a.y + 0.5L;
        // The conversion comes before the subtraction because the difference can exceed 32 bits:
        // from kLow to kHigh it is 4294967295.
        const long double dx = static_cast<long double>(c.b.x) - c.a.x;
        const long double dy = static_cast<long double>(c.b.y) - c.a.y;
        for (int i = 0; i < 4; i += 2) {
            // The cut ends may lie up to one unit outside the picture, which spans 0 to 301.
            EXPECT_GE(v[i], -1.0L);
            EXPECT_LE(v[i], 302.0L);
            EXPECT_GE(v[i + 1], -1.0L);
            EXPECT_LE(v[i + 1], 302.0L);
            // On the line through both centres, to well under a pixel.
            const long double cross = (v[i] - ax) * dy - (v[i + 1] - ay) * dx;
            // The cross product is the distance from the line times the line's length, so dividing
            // by the length leaves the distance. For dx = 300, dy = 0 and a point 0.5 off, it is
            // 150 / 300 = 0.5.
            EXPECT_LT(std::fabs(cross) / std::hypot(dx, dy), 1e-3L);
        }
        // Every pixel the surface drew lies on the cut part, within half a pixel.
        const long double length = std::hypot(v[2] - v[0], v[3] - v[1]);
        // Projects each pixel's centre onto the cut part: along is 0 at its start and length at
        // its end, so a part cut too short would leave drawn pixels beyond one of them.
        for (const Point p : pixelsNot(surface, kWhite)) {
            const long double along =
                ((p.x + 0.5L - v[0]) * (v[2] - v[0]) + (p.y + 0.5L - v[1]) * (v[3] - v[1])) /
                length;
            EXPECT_GE(along, -1.0L);
            EXPECT_LE(along, length + 1.0L);
        }
    }
}

// The bounds stand outside the picture, which keeps its 301 x 301 pixels, and
// only where the axes are drawn; a failed set-up has none.
TEST(VectorPicture, BoundsAreWrittenInAMarginAroundThePicture) {
    struct Case {
        BoundTexts bounds;
        bool drawn;
    };
    // The second case has the longest texts a 32-bit bound can give, which tests the width of the
    // margin. The last has xmin above xmax and is refused by initPlot.
    const Case cases[] = {
        {{"-10", "10", "-10", "10"}, true},
        {{"-2147483648", "-1", "-2147483648", "-2"}, true},
        {{"0", "1", "7", "8"}, true},
        {{"5", "1", "0", "1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounds.xmin);
        Surface surface(kWhite);
        TPlotState state;
        EXPECT_EQ(initPlot(state, surface, c.bounds), c.drawn);
        const std::vector<Element> all = elements(svgOf(surface, true));
        const std::vector<Element> texts = named(all, "text");
        // Even though bounds were asked for, a failed set-up gives the plain picture without a
        // margin.
        if (!c.drawn) {
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(all.front().attributes.at("viewBox"), "0 0 301 301");
            continue;
        }
        // window() is dereferenced without a check, which relies on the cases without a set-up
        // having left the loop above.
        const BoundFrame frame = boundFrame(*surface.record().window());
        EXPECT_EQ(all.front().attributes.at("viewBox"),
                  "0 0 " + std::to_string(frame.width) + " " + std::to_string(frame.height));
        EXPECT_EQ(
            named(all, "g")[0].attributes.at("transform"),
            "translate(" + std::to_string(frame.left) + " " + std::to_string(frame.top) + ")");
        // The texts come in the order xmin, xmax, ymin, ymax, and the array of expected texts
        // follows it.
        ASSERT_EQ(texts.size(), 4u);
        const std::string expected[] = {std::string(c.bounds.xmin), std::string(c.bounds.xmax),
                                        std::string(c.bounds.ymin), std::string(c.bounds.ymax)};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(expected[i]);
            EXPECT_EQ(texts[i].text, expected[i]);
            const int x = std::stoi(texts[i].attributes.at("x"));
            const int baseline = std::stoi(texts[i].attributes.at("y"));
            const bool end = texts[i].attributes.at("text-anchor") == "end";
            // The width is reckoned at 8 units a character, as the SVG states none: "-2147483648"
            // has 11 characters and takes 88.
            const int width = static_cast<int>(expected[i].size()) * 8;
            // With the anchor "end", x is the right edge of the text, so the left edge lies one
            // width before it.
            const int left = end ? x - width : x;
            const int top = baseline - kBoundTextSize;
            EXPECT_GE(left, 0);
            EXPECT_LE(left + width, frame.width);
            EXPECT_GE(top + 3, 0);
            EXPECT_LE(baseline, frame.height);
            // A text keeps clear of the picture either by ending left of it or by having its
            // digits, taken as 9 units high, start below its lower edge.
            const bool besidePicture = left + width <= frame.left;
            const bool belowPicture = baseline - 9 >= frame.top + kSurfaceSide;
            EXPECT_TRUE(besidePicture || belowPicture);
        }
        EXPECT_EQ(texts[0].attributes.at("x"), std::to_string(frame.left)) << "under the left end";
        // The text of xmax ends at the picture's right edge, and further down the baseline of ymin
        // stands on its lower edge. These positions count from the outer frame, not from the
        // shifted picture.
        EXPECT_EQ(texts[1].attributes.at("x"), std::to_string(frame.left + kSurfaceSide));
        EXPECT_EQ(texts[3].attributes.at("y"), std::to_string(frame.top + 9)) << "level with top";
        EXPECT_EQ(texts[2].attributes.at("y"), std::to_string(frame.top + kSurfaceSide));
    }
}

}  // namespace
}  // namespace plot
