// SPDX-License-Identifier: GPL-3.0-or-later
// The tactile page's rules checked over the geometry it produces, with a
// braille stand-in that raises all six dots of every cell (the crowded case):
// widths, the clearance of every braille dot from every line, labels a cell
// apart, ticks only at labels, cell and line pitch, textures, pages, the key,
// and the SVG's colours.
#include "plot/tactile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "plot/functions.h"
#include "plot/showncurve.h"

namespace plot::tactile {
namespace {

constexpr char32_t kFullCell = U'\u283F';
constexpr double kEps = 1e-9;

std::optional<std::u32string> fullCells(std::string_view text) {
    std::u32string cells;
    for (const char c : text) cells += c == ' ' ? U'\u2800' : kFullCell;
    return cells;
}

double distance(Mm a, Mm b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double toSegment(Mm p, Mm a, Mm b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

Curve curveOf(const CurveFunction& f, const Window& w, std::string name) {
    return {std::move(name), Texture::Solid, sampledPieces(f, w)};
}

Curve curveOf(const CurveFunction& f, const Bounds& b, std::string name) {
    return {std::move(name), Texture::Solid, sampledPieces(f, b)};
}

Polynomial5 poly(std::int32_t c2, std::int32_t c1, std::int32_t c0) {
    return Polynomial5{{0, 0, 0, c2, c1, c0}};
}

struct Case {
    const char* name;
    Bounds window;
    std::vector<CurveFunction> functions;
};

std::vector<Case> cases() {
    const Sine twoSin{Ext(2), Ext(1)};
    return {
        {"parabola and sine", {-10, 10, -10, 10, {}, {}}, {poly(1, 0, -4), twoSin}},
        {"constant on the x axis", {-10, 10, -10, 10, {}, {}}, {poly(0, 0, 0)}},
        {"curve through the labels", {-10, 10, -10, 10, {}, {}}, {poly(0, 0, -1), poly(0, 1, 0)}},
        {"axes at the window's edges", {0, 100, 0, 5, {}, {}}, {poly(0, 0, 3)}},
        {"everything negative", {-50, -10, -8, -2, {}, {}}, {poly(0, 0, -5)}},
        {"wide labels", {-1000000, 1000000, -1000000, 1000000, {}, {}}, {poly(0, 1, 0)}},
        {"a single unit", {0, 1, 0, 1, {}, {}}, {poly(0, 1, 0)}},
        {"curve above the picture", {-5, 5, -5, 5, {}, {}}, {poly(0, 0, 100)}},
        {"three curves", {-4, 4, -4, 4, {}, {}}, {poly(1, 0, -2), twoSin, Cosine{Ext(3), Ext(2)}}},
        {"five curves",
         {-4, 4, -4, 4, {}, {}},
         {poly(1, 0, 0), poly(0, 1, 0), poly(0, 0, 1), twoSin, Cosine{Ext(1), Ext(1)}}},
        {"decimal bounds", {-0.5, 2.5, -4.25, 2, {}, {}}, {poly(1, 0, -4), twoSin}},
        {"a set step of a half", {-0.5, 2.5, -4, 2, 0.5, 0.5}, {poly(1, 0, -4)}},
        {"a set step too fine to label each tick",
         {-0.5, 2.5, -4, 2, 0.01, 0.05},
         {poly(1, 0, -4)}},
        {"a hundredth of a unit", {0, 0.01, -0.003, 0.002, {}, {}}, {poly(0, 0, 0)}},
    };
}

Document documentOf(const Case& c) {
    std::vector<Curve> curves;
    for (std::size_t i = 0; i < c.functions.size(); ++i) {
        curves.push_back(curveOf(c.functions[i], c.window, "f" + std::to_string(i + 1)));
        curves.back().texture = textureOf(i);
    }
    const std::optional<Document> document = layOut(curves, c.window, "Titel", fullCells);
    EXPECT_TRUE(document) << c.name;
    return document.value_or(Document{});
}

// Every line on the page as segments with their width.
struct Segment {
    Mm a, b;
    double width;
};

std::vector<Segment> segmentsOf(const Page& page) {
    std::vector<Segment> segments;
    for (const auto* strokes : {&page.axes, &page.curves})
        for (const Stroke& s : *strokes)
            for (std::size_t i = 1; i < s.points.size(); ++i)
                segments.push_back({s.points[i - 1], s.points[i], s.width});
    for (const Triangle& t : page.arrowheads)
        for (const auto& [a, b] : {std::pair{t.a, t.b}, {t.b, t.c}, {t.c, t.a}})
            segments.push_back({a, b, 0});
    return segments;
}

TEST(TactilePage, EveryBrailleDotStandsThreeMillimetresClearOfEveryLine) {
    for (const Case& c : cases()) {
        for (const Page& page : documentOf(c).pages) {
            const std::vector<Segment> segments = segmentsOf(page);
            for (const BrailleText& text : page.braille) {
                for (const Disc& dot : text.dots()) {
                    for (const Segment& s : segments)
                        ASSERT_GE(toSegment(dot.centre, s.a, s.b) - s.width / 2 - dot.diameter / 2,
                                  kClearance - kEps)
                            << c.name << ": dot at " << dot.centre.x << "," << dot.centre.y
                            << ", line " << s.a.x << "," << s.a.y << " to " << s.b.x << ","
                            << s.b.y;
                    for (const Disc& d : page.curveDots)
                        ASSERT_GE(distance(dot.centre, d.centre) - (dot.diameter + d.diameter) / 2,
                                  kClearance - kEps)
                            << c.name;
                }
            }
        }
    }
}

TEST(TactilePage, LabelsStandACellApartAndInsideThePage) {
    for (const Case& c : cases()) {
        for (const Page& page : documentOf(c).pages) {
            for (std::size_t i = 0; i < page.braille.size(); ++i) {
                const std::vector<Disc> dots = page.braille[i].dots();
                ASSERT_FALSE(dots.empty()) << c.name;
                for (const Disc& d : dots) {
                    EXPECT_GE(d.centre.x - d.diameter / 2, 0) << c.name;
                    EXPECT_LE(d.centre.x + d.diameter / 2, kPageWidth) << c.name;
                    EXPECT_GE(d.centre.y - d.diameter / 2, 0) << c.name;
                    EXPECT_LE(d.centre.y + d.diameter / 2, kPageHeight) << c.name;
                }
                for (std::size_t j = i + 1; j < page.braille.size(); ++j)
                    for (const Disc& a : dots)
                        for (const Disc& b : page.braille[j].dots())
                            ASSERT_GE(distance(a.centre, b.centre) - kDotDiameter,
                                      kLabelDistance - kEps)
                                << c.name << ": labels " << i << " and " << j;
            }
        }
    }
}

TEST(TactilePage, LinesHaveTheirWidthsAndDotsTheStandardCell) {
    for (const Case& c : cases()) {
        for (const Page& page : documentOf(c).pages) {
            for (const Stroke& s : page.curves) EXPECT_GE(s.width, 1.5) << c.name;
            for (const Disc& d : page.curveDots) EXPECT_GE(d.diameter, 1.5) << c.name;
            for (const Stroke& s : page.axes) EXPECT_EQ(s.width, 1.0) << c.name;
            for (const BrailleText& text : page.braille) {
                // With every dot raised, the dots are exactly the cell's grid.
                std::set<std::pair<long, long>> expected, found;
                for (std::size_t line = 0; line < text.lines.size(); ++line)
                    for (std::size_t cell = 0; cell < text.lines[line].size(); ++cell)
                        for (const double dx : {0.0, 2.5})
                            for (const double dy : {0.0, 2.5, 5.0})
                                if (text.lines[line][cell] == kFullCell)
                                    expected.insert(
                                        {std::lround((text.origin.x +
                                                      6.0 * static_cast<double>(cell) + dx) *
                                                     1000),
                                         std::lround((text.origin.y +
                                                      10.0 * static_cast<double>(line) + dy) *
                                                     1000)});
                for (const Disc& d : text.dots()) {
                    EXPECT_EQ(d.diameter, 1.5);
                    found.insert({std::lround(d.centre.x * 1000), std::lround(d.centre.y * 1000)});
                }
                EXPECT_EQ(found, expected) << c.name;
            }
        }
    }
}

TEST(TactilePage, TicksStandOnlyWhereALabelStands) {
    for (const Case& c : cases()) {
        const Document document = documentOf(c);
        for (const Page& page : document.pages) {
            std::size_t ticks = 0;
            for (const Stroke& s : page.axes) {
                ASSERT_EQ(s.points.size(), 2u);
                if (std::abs(distance(s.points[0], s.points[1]) - kTickLength) > kEps) continue;
                ++ticks;
                // A label's nearest dot within 3 mm plus its cell beyond the tick's outer end.
                double nearest = 1e9;
                for (const BrailleText& text : page.braille)
                    for (const Disc& d : text.dots())
                        nearest = std::min({nearest, distance(d.centre, s.points[0]),
                                            distance(d.centre, s.points[1])});
                EXPECT_LT(nearest, kClearance + 2 * kDotDiameter + kDotDistance) << c.name;
            }
            // Each axis labelled at least at one place besides the names x and y.
            EXPECT_GE(ticks, 2u) << c.name;
        }
    }
}

TEST(TactilePage, ThreeCurvesAPageToldApartByTexture) {
    const struct {
        std::size_t curves;
        std::size_t pages;
    } counts[] = {{1, 1}, {3, 1}, {4, 2}, {8, 3}};
    const Window w{-5, 5, -5, 5};
    for (const auto& count : counts) {
        std::vector<Curve> curves;
        for (std::size_t i = 0; i < count.curves; ++i) {
            curves.push_back(
                curveOf(poly(0, 0, static_cast<std::int32_t>(i) - 3), w, "k" + std::to_string(i)));
            curves.back().texture = textureOf(i);
        }
        const std::optional<Document> document = layOut(curves, w, "Titel", fullCells);
        ASSERT_TRUE(document);
        ASSERT_EQ(document->pages.size(), count.pages);
        for (std::size_t p = 0; p < count.pages; ++p) {
            const Page& page = document->pages[p];
            const std::size_t onPage = std::min(kCurvesPerPage, count.curves - p * kCurvesPerPage);
            // The key: one entry a curve, after the page's number where there are
            // several pages ("Seite 1 von 2", a cell a character here).
            std::vector<const BrailleText*> key;
            for (const BrailleText& text : page.braille)
                if (text.origin.y > 180) key.push_back(&text);
            const std::string pageText =
                "Seite " + std::to_string(p + 1) + " von " + std::to_string(count.pages);
            ASSERT_EQ(key.size(), onPage + (count.pages > 1 ? 1 : 0)) << count.curves;
            if (count.pages > 1) {
                EXPECT_EQ(key.front()->lines.front(), *fullCells(pageText)) << count.curves;
                EXPECT_LT(key.front()->origin.y, key[1]->origin.y);
            }
            // Dotted only with a third curve on the page; dashes 6 mm long at most.
            EXPECT_EQ(page.curveDots.empty(), onPage < 3) << count.curves;
            for (const Disc& d : page.curveDots) EXPECT_EQ(d.diameter, kTextureDotDiameter);
            std::size_t shortStrokes = 0;
            for (const Stroke& s : page.curves) {
                double length = 0;
                for (std::size_t i = 1; i < s.points.size(); ++i)
                    length += distance(s.points[i - 1], s.points[i]);
                if (length <= kDashLength + kEps) ++shortStrokes;
            }
            EXPECT_EQ(shortStrokes > 0, onPage >= 2) << count.curves;
        }
    }
}

TEST(TactilePage, DashesAreSixMillimetresLongAndDotsFiveApart) {
    const Window w{-10, 10, -10, 10};
    // Right of the y axis, where no label stands.
    const Curve line{"g", Texture::Solid, {{{2, 5}, {10, 5}}}};
    Curve dashed = line;
    dashed.texture = Texture::Dashed;
    Curve dotted = line;
    dotted.texture = Texture::Dotted;
    const std::optional<Document> document =
        layOut({line, dashed, dotted}, w, "Titel",
               [](std::string_view) { return std::u32string(U"\u2801"); });
    ASSERT_TRUE(document);
    const Page& page = document->pages.front();
    std::vector<double> dashLengths;
    for (const Stroke& s : page.curves)
        if (s.points.front().y < 100 && s.points.front().y == s.points.back().y &&
            std::abs(s.points.front().y - page.curves.front().points.front().y) < kEps)
            dashLengths.push_back(distance(s.points.front(), s.points.back()));
    // The solid line first, whole, then the dashes along the same height.
    ASSERT_GT(dashLengths.size(), 6u);
    EXPECT_NEAR(dashLengths.front(), 8 * 7.0, 1e-6);
    for (std::size_t i = 1; i + 1 < dashLengths.size(); ++i)
        EXPECT_NEAR(dashLengths[i], kDashLength, 1e-6);
    std::vector<double> xs;
    for (const Disc& d : page.curveDots)
        if (d.centre.y < 100) xs.push_back(d.centre.x);
    ASSERT_GT(xs.size(), 10u);
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], kTextureDotPitch, 1e-6);
}

// Lines just below and just above the x axis, where its labels stand, ending
// short of the last label: a label they pass moves to the free side, or goes
// with its tick where neither side is free; the last label stays where it is;
// the curves keep their whole length.
TEST(TactilePage, ALabelGivesWayToACurve) {
    const Window w{-10, 10, -10, 10};
    const Curve below{"u", Texture::Solid, {{{-10, -0.9}, {8, -0.9}}}};
    const Curve above{"o", Texture::Solid, {{{-10, 0.9}, {8, 0.9}}}};
    const struct {
        const char* name;
        std::vector<Curve> curves;
        std::size_t labelsAbove;
        std::size_t labelsBelow;
    } rows[] = {
        {"free above", {below}, 3, 1},
        {"free below", {above}, 0, 4},
        {"neither free", {below, above}, 0, 1},
    };
    for (const auto& row : rows) {
        const std::optional<Document> document = layOut(row.curves, w, "Titel", fullCells);
        ASSERT_TRUE(document);
        const Page& page = document->pages.front();
        const double axisY = page.axes.front().points.front().y;
        // The labels of x: those centred on a tick across the x axis.
        std::size_t labelsAbove = 0, labelsBelow = 0, xTicks = 0;
        for (const Stroke& s : page.axes) {
            if (s.points[0].x != s.points[1].x ||
                std::abs((s.points[0].y + s.points[1].y) / 2 - axisY) > kEps)
                continue;
            ++xTicks;
            for (const BrailleText& text : page.braille)
                if (std::abs((text.topLeft().x + text.bottomRight().x) / 2 - s.points[0].x) < kEps)
                    (text.origin.y < axisY ? labelsAbove : labelsBelow) += 1;
        }
        EXPECT_EQ(labelsAbove, row.labelsAbove) << row.name;
        EXPECT_EQ(labelsBelow, row.labelsBelow) << row.name;
        EXPECT_EQ(xTicks, row.labelsAbove + row.labelsBelow) << row.name;
        double length = 0;
        for (const Stroke& s : page.curves)
            if (s.points.front().y < 170)
                for (std::size_t i = 1; i < s.points.size(); ++i)
                    length += distance(s.points[i - 1], s.points[i]);
        EXPECT_NEAR(length, 18 * 7.0 * static_cast<double>(row.curves.size()), 1e-6) << row.name;
    }
}

TEST(TactilePage, ALongNameIsCutInTheKeyAndSaidSo) {
    const Window w{-5, 5, -5, 5};
    const struct {
        std::size_t length;
        bool cut;
    } names[] = {{10, false}, {60, false}, {5000, true}};
    for (const auto& n : names) {
        std::string name;
        for (std::size_t i = 0; i < n.length; ++i) name += i % 7 == 6 ? ' ' : 'a';
        const std::optional<Document> document =
            layOut({curveOf(poly(1, 0, 0), w, name)}, w, "Titel", fullCells);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->shortened.size(), n.cut ? 1u : 0u) << n.length;
        const Page& page = document->pages.front();
        EXPECT_LE(page.printLine.text.size(), 130u) << n.length;
        const BrailleText& key = page.braille.back();
        std::size_t cells = 0;
        for (const std::u32string& line : key.lines) {
            cells += static_cast<std::size_t>(
                std::count_if(line.begin(), line.end(), [](char32_t c) { return c != U'\u2800'; }));
            EXPECT_LE(key.origin.x + 6.0 * static_cast<double>(line.size() - 1) + 2.5 + 0.75,
                      kPageWidth - 10)
                << n.length;
        }
        if (!n.cut) {
            EXPECT_EQ(cells, n.length - n.length / 7) << n.length;
        }
        EXPECT_LE(key.bottomRight().y, kPageHeight - 10) << n.length;
    }
}

TEST(TactilePage, AFailedTranslationGivesNoDocument) {
    const Window w{-5, 5, -5, 5};
    const auto failsOnKey = [](std::string_view t) -> std::optional<std::u32string> {
        if (t == "f") return std::nullopt;
        return fullCells(t);
    };
    EXPECT_FALSE(layOut({curveOf(poly(1, 0, 0), w, "f")}, w, "Titel", failsOnKey));
    EXPECT_TRUE(layOut({curveOf(poly(1, 0, 0), w, "g")}, w, "Titel", failsOnKey));
}

TEST(TactileSampling, PiecesBreakWhereTheCurveIsUndefined) {
    Polynomial7 steep;
    steep.c[0] = Ext::fromRaw(1e4900L);
    const struct {
        const char* name;
        CurveFunction function;
        Window window;
        std::size_t pieces;
    } rows[] = {
        {"defined everywhere", poly(1, 0, 0), {-10, 10, -10, 10}, 1},
        {"overflows at both ends", steep, {-100000, 100000, -10, 10}, 1},
        {"overflows everywhere", steep, {1000000, 2000000, -10, 10}, 0},
    };
    for (const auto& row : rows) {
        const auto pieces = sampledPieces(row.function, row.window, 1000);
        ASSERT_EQ(pieces.size(), row.pieces) << row.name;
        if (row.pieces == 1 && row.window.xmin == -100000) {
            // 1e4900 * x^7 stays finite while |x| is below the seventh root of
            // the largest value over 1e4900; the samples are 200 apart.
            const double limit = static_cast<double>(
                std::pow(std::numeric_limits<long double>::max() / 1e4900L, 1.0L / 7));
            EXPECT_NEAR(pieces[0].front().x, -limit, 200) << row.name;
            EXPECT_NEAR(pieces[0].back().x, limit, 200) << row.name;
            for (const GraphPoint& p : pieces[0])
                EXPECT_LE(std::abs(p.y), 1e6 * 20 + 10) << row.name;
        }
    }
}

TEST(TactileSvg, OnlyBlackOnWhiteAndTheGreyPrintLine) {
    const std::string svg = svgOf(documentOf(cases()[8]));
    std::set<std::string> colours;
    for (const std::string attribute : {" fill=\"", " stroke=\""}) {
        for (std::size_t at = svg.find(attribute); at != std::string::npos;
             at = svg.find(attribute, at + 1)) {
            const std::size_t start = at + attribute.size();
            colours.insert(svg.substr(start, svg.find('"', start) - start));
        }
    }
    EXPECT_EQ(colours, (std::set<std::string>{"none", "#000", "#fff", "#b4b4b4"}));
    EXPECT_NE(svg.find("width=\"210mm\" height=\"297mm\""), std::string::npos);
    // Pages one below the other.
    EXPECT_NE(svgOf(documentOf(cases()[9])).find("height=\"594mm\""), std::string::npos);
}

}  // namespace
}  // namespace plot::tactile
