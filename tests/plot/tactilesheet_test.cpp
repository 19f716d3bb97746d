// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's tactile pages: the same pages as the drawing's for the same
// curves and window, the names apart; labels of decimal windows and of set
// tick steps written with a decimal comma at multiples of their step.
#include "plot/tactilesheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/functions.h"

namespace plot::tactile {
namespace {

// A braille stand-in that can be read back: each ASCII character the cell of
// its own code.
std::optional<std::u32string> readableCells(std::string_view text) {
    std::u32string cells;
    for (const char c : text) cells += static_cast<char32_t>(0x2800 + (c & 0x7F));
    return cells;
}

std::string readBack(const std::u32string& cells) {
    std::string text;
    for (const char32_t c : cells) text += static_cast<char>(c - 0x2800);
    return text;
}

const Polynomial5 kParabola{{0, 0, 0, 1, 0, -4}};
const Sine kTwoSin{Ext(2), Ext(1)};

Sheet sheetOf(const SheetWindow& window, std::optional<long double> xTick = {},
              std::optional<long double> yTick = {}) {
    Sheet sheet;
    sheet.curves = {{kParabola, "f", defaultStyle(0)}, {kTwoSin, "g", defaultStyle(1)}};
    sheet.window = window;
    sheet.windowSet = true;
    sheet.xTick = xTick;
    sheet.yTick = yTick;
    return sheet;
}

void expectSameStrokes(const std::vector<Stroke>& a, const std::vector<Stroke>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].points, b[i].points) << i;
        EXPECT_EQ(a[i].width, b[i].width) << i;
    }
}

TEST(SheetTactile, TheSheetGivesTheDrawingsPagesApartFromTheNames) {
    const Window window{-5, 5, -5, 5};
    const std::vector<Curve> drawn{{"x^2 - 4", textureOf(0), sampledPieces(kParabola, window)},
                                   {"2*sin(x)", textureOf(1), sampledPieces(kTwoSin, window)}};
    const Sheet sheet = sheetOf({-5, 5, -5, 5});
    const std::vector<Curve> onSheet = sheetCurves(sheet, ",");
    ASSERT_EQ(onSheet.size(), 2u);
    EXPECT_EQ(onSheet[0].name, "f(x) = x² − 4");
    EXPECT_EQ(onSheet[1].name, "g(x) = 2·sin(x)");
    EXPECT_EQ(onSheet[1].texture, Texture::Dashed);

    const std::optional<Document> fromDrawing = layOut(drawn, window, "T", readableCells);
    const std::optional<Document> fromSheet =
        layOut(onSheet, sheetBounds(sheet), "T", readableCells);
    ASSERT_TRUE(fromDrawing && fromSheet);
    ASSERT_EQ(fromSheet->pages.size(), 1u);
    const Page& a = fromDrawing->pages[0];
    const Page& b = fromSheet->pages[0];
    expectSameStrokes(a.axes, b.axes);
    expectSameStrokes(a.curves, b.curves);
    ASSERT_EQ(a.curveDots.size(), b.curveDots.size());
    ASSERT_EQ(a.arrowheads.size(), b.arrowheads.size());
    for (std::size_t i = 0; i < a.arrowheads.size(); ++i) {
        EXPECT_EQ(a.arrowheads[i].a, b.arrowheads[i].a);
        EXPECT_EQ(a.arrowheads[i].c, b.arrowheads[i].c);
    }
    // The number labels and the axes' names, above the key.
    const double keyTop = a.axes[1].points[0].y + 15;
    const auto aboveKey = [keyTop](const Page& page) {
        std::vector<std::pair<Mm, std::u32string>> found;
        for (const BrailleText& t : page.braille)
            if (t.origin.y < keyTop) found.push_back({t.origin, t.lines.front()});
        return found;
    };
    EXPECT_EQ(aboveKey(a), aboveKey(b));
    EXPECT_GT(aboveKey(b).size(), 4u);
}

// Every number label of the page read back, by the axis whose value it stands at.
struct Labels {
    std::vector<double> x, y;
    std::vector<std::string> texts;
    std::vector<std::string> astray;
};

Labels labelsOf(const Page& page, const Bounds& bounds) {
    Labels labels;
    // The x axis runs from the window's left edge to 3 mm beyond its right one,
    // the y axis up from the window's bottom edge.
    const double left = page.axes[0].points[0].x;
    const double side = page.axes[0].points[1].x - 3 - left;
    const double bottom = page.axes[1].points[0].y;
    const double keyTop = bottom + 15;
    for (const BrailleText& t : page.braille) {
        const std::string text = readBack(t.lines.front());
        if (t.origin.y >= keyTop || text == "x" || text == "y") continue;
        labels.texts.push_back(text);
        std::string number = text;
        std::replace(number.begin(), number.end(), ',', '.');
        const double v = std::stod(number);
        const double cells = static_cast<double>(t.lines.front().size());
        const double centre = t.origin.x - kDotDiameter / 2 +
                              ((cells - 1) * kCellPitch + kDotDistance + kDotDiameter) / 2;
        const double pageX = left + (v - bounds.xmin) / (bounds.xmax - bounds.xmin) * side;
        const double pageY = bottom - (v - bounds.ymin) / (bounds.ymax - bounds.ymin) * side;
        if (std::abs(centre - pageX) < 0.01)
            labels.x.push_back(v);
        else if (std::abs(t.origin.y + kDotDistance - pageY) < 0.01)
            labels.y.push_back(v);
        else
            labels.astray.push_back(text);
    }
    return labels;
}

bool multipleOf(double v, double step) {
    return std::abs(v / step - std::round(v / step)) < 1e-6;
}

TEST(SheetTactile, LabelsOfDecimalWindowsAndSetStepsAreMultiplesWithADecimalComma) {
    struct Row {
        const char* name;
        SheetWindow window;
        std::optional<long double> xTick, yTick;
        // Every label a multiple of this step on each axis.
        double xStep, yStep;
        // A label that must be among them, as written.
        const char* written;
    } rows[] = {
        {"decimal bounds", {0, 2.5L, -4.25L, 2}, {}, {}, 0.5, 1, "1,5"},
        // "-0,5" is too wide for labels half a unit apart on x, not on y.
        {"a set step of a half", {-0.5L, 2.5L, -1, 2}, 0.5L, 0.5L, 0.5, 0.5, "-0,5"},
        {"a set step too fine for every tick", {-0.5L, 2.5L, -4, 2}, 0.01L, 0.05L, 0.01, 0.05, "2"},
        {"tenths", {-0.3L, 0.3L, -0.2L, 0.2L}, {}, 0.1L, 0.1, 0.1, "0,1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Sheet sheet = sheetOf(row.window, row.xTick, row.yTick);
        const Bounds bounds = sheetBounds(sheet);
        const std::optional<Document> document =
            layOut(sheetCurves(sheet, ","), bounds, "T", readableCells);
        ASSERT_TRUE(document);
        const Labels labels = labelsOf(document->pages[0], bounds);
        EXPECT_TRUE(labels.astray.empty()) << labels.astray.front();
        // Labels give way to the curves, but not all of them on either axis.
        EXPECT_GE(labels.x.size(), 1u);
        EXPECT_GE(labels.y.size(), 1u);
        for (const std::string& text : labels.texts) {
            EXPECT_EQ(text.find('.'), std::string::npos) << text;
            EXPECT_FALSE(text.ends_with(",0")) << text;
            EXPECT_NE(text, "-0");
        }
        std::string all;
        for (const std::string& text : labels.texts) all += text + " ";
        EXPECT_NE(std::find(labels.texts.begin(), labels.texts.end(), row.written),
                  labels.texts.end())
            << all;
        for (const double v : labels.x) {
            EXPECT_TRUE(multipleOf(v, row.xStep)) << v;
            EXPECT_GE(v, bounds.xmin - 1e-9);
            EXPECT_LE(v, bounds.xmax + 1e-9);
        }
        for (const double v : labels.y) {
            EXPECT_TRUE(multipleOf(v, row.yStep)) << v;
            EXPECT_GE(v, bounds.ymin - 1e-9);
            EXPECT_LE(v, bounds.ymax + 1e-9);
        }
    }
}

TEST(SheetTactile, NumbersAreWrittenWithADecimalComma) {
    struct Row {
        double value;
        int decimals;
        const char* written;
    } rows[] = {{0.5, 1, "0,5"},       {-0.25, 2, "-0,25"}, {-0.0004, 3, "0,000"},
                {1234.5, 1, "1234,5"}, {3, 0, "3"},         {-2.999999999, 0, "-3"}};
    for (const Row& row : rows) EXPECT_EQ(numberText(row.value, row.decimals), row.written);
    struct Places {
        double value;
        int decimals;
    } places[] = {{3, 0}, {0.1, 1}, {0.25, 2}, {-4.25, 2}, {0.3 - 0.1, 1}, {1e-7, 6}};
    for (const Places& p : places) EXPECT_EQ(decimalsOf(p.value), p.decimals) << p.value;
}

}  // namespace
}  // namespace plot::tactile
