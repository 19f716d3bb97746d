// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/vectorpicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

namespace plot {

namespace {

constexpr int kGap = 4;
// No font is known here: a generous width per character keeps the margin wide
// enough for any sans-serif face the viewer picks.
constexpr int kCharacterWidth = 8;
// Digits reach about three quarters of the text size above the baseline.
constexpr int kDigitHeight = kBoundTextSize * 3 / 4;

std::string colourText(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", c & 0xFFFFFFu);
    return text;
}

// The centre of pixel v, v + 0.5, written without rounding.
std::string centre(std::int32_t v) {
    // Doubling in 64 bits keeps the extremes of v from overflowing. The sign is written apart from
    // the whole part because that may be zero: v = -1 gives twice = -1, whole = 0 and "-0.5",
    // while v = -3 gives "-2.5".
    const std::int64_t twice = 2 * std::int64_t{v} + 1;
    const std::int64_t whole = (twice < 0 ? -twice : twice) / 2;
    return (twice < 0 ? "-" : "") + std::to_string(whole) + ".5";
}

// Leaves the points attribute open; the caller appends the coordinates and then closes both the
// quote and the element.
std::string lineStart(Colour colour) {
    return "<polyline fill=\"none\" stroke=\"" + colourText(colour) +
           "\" stroke-width=\"1\" points=\"";
}

// A segment colours its start pixel and leaves its end pixel (the next segment's start)
// to whatever comes next. A stroke of width 1 with butt ends between pixel centres would
// cover half of either; moved back by half a pixel along its longer axis, it covers its
// start pixel whole and leaves the end pixel untouched, as the surface does.
struct Offset {
    long double x;
    long double y;
};

Offset halfPixelBack(Point from, Point to) {
    const long double dx = static_cast<long double>(to.x) - from.x;
    const long double dy = static_cast<long double>(to.y) - from.y;
    const long double longer = std::max(std::abs(dx), std::abs(dy));
    if (longer == 0) return {0, 0};
    return {-0.5L * dx / longer, -0.5L * dy / longer};
}

std::string coordinate(long double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6Lf", v);
    return text;
}

std::string shiftedCentre(Point p, Offset by) {
    return coordinate(p.x + 0.5L + by.x) + ',' + coordinate(p.y + 0.5L + by.y);
}

// Viewers draw with coordinates of limited range and misplace a segment whose
// far ends lie beyond it; such a segment is cut to the part near the surface.
constexpr long double kFar = 1 << 20;
// One unit outside the surface on either side, so the ends of a cut segment fall where the clip
// path of picture() hides them.
constexpr long double kNearLow = -1;
constexpr long double kNearHigh = kSurfaceSide + 1;

bool far(Point p) {
    const auto beyond = [](std::int32_t v) { return v > kFar || v < -kFar; };
    return beyond(p.x) || beyond(p.y);
}

// Liang-Barsky: the part of the segment between the pixel centres of a and b, moved
// half a pixel back, inside the square near the surface, or nothing.
void addCutSegment(std::string& svg, Point a, Point b, Colour colour) {
    const Offset back = halfPixelBack(a, b);
    const long double x0 = a.x + 0.5L + back.x;
    const long double y0 = a.y + 0.5L + back.y;
    const long double dx = static_cast<long double>(b.x) - a.x;
    const long double dy = static_cast<long double>(b.y) - a.y;
    long double from = 0;
    long double to = 1;
    const auto keep = [&](long double p, long double q) {
        if (p == 0) return q >= 0;
        const long double r = q / p;
        if (p < 0) {
            if (r > to) return false;
            from = std::max(from, r);
        } else {
            if (r < from) return false;
            to = std::min(to, r);
        }
        return true;
    };
    if (!keep(-dx, x0 - kNearLow) || !keep(dx, kNearHigh - x0) || !keep(-dy, y0 - kNearLow) ||
        !keep(dy, kNearHigh - y0))
        return;
    svg += lineStart(colour) + coordinate(x0 + from * dx) + ',' + coordinate(y0 + from * dy) + ' ' +
           coordinate(x0 + to * dx) + ',' + coordinate(y0 + to * dy) + "\"/>\n";
}

void addLine(std::string& svg, const DrawingRecord& record, const DrawingRecord::Shape& shape) {
    const std::span<const Point> points = record.points(shape);
    if (points.size() == 2 && (far(points[0]) || far(points[1]))) {
        addCutSegment(svg, points[0], points[1], shape.colour);
        return;
    }
    svg += lineStart(shape.colour);
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) svg += ' ';
        if (last > 0 && (i == 0 || i == last)) {
            const Offset back = i == 0 ? halfPixelBack(points[0], points[1])
                                       : halfPixelBack(points[last - 1], points[last]);
            svg += shiftedCentre(points[i], back);
        } else {
            svg += centre(points[i].x) + ',' + centre(points[i].y);
        }
    }
    svg += "\"/>\n";
}

// The pixel's coordinates are its top-left corner here, so the unit square has its middle where
// centre() puts a line through the same pixel.
void addPoint(std::string& svg, Point p, Colour colour) {
    svg += "<rect x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
           "\" width=\"1\" height=\"1\" fill=\"" + colourText(colour) + "\"/>\n";
}

// Both the definition and its uses pass shape.first, which is what makes the references resolve.
std::string latticeId(std::uint32_t which) {
    return "helper" + std::to_string(which);
}

// The squares of one row of a lattice, runs of neighbouring columns as one
// rectangle, at row 0; each marked row uses it at its own height.
std::string rowTemplate(const Lattice& lattice, std::uint32_t which) {
    // Columns marked 1, 1, 0, 1 give "M0 0h2v1h-2zM3 0h1v1h-1z". The path names no fill of its
    // own, so it inherits the colour of the group that uses it.
    std::string svg = "<path id=\"" + latticeId(which) + "\" d=\"";
    std::size_t column = 0;
    while (column < lattice.columns.size()) {
        if (!lattice.columns[column]) {
            ++column;
            continue;
        }
        std::size_t end = column;
        while (end < lattice.columns.size() && lattice.columns[end]) ++end;
        const std::string run = std::to_string(end - column);
        svg += "M" + std::to_string(column) + " 0h" + run + "v1h-" + run + "z";
        column = end;
    }
    return svg + "\"/>\n";
}

void addLattice(std::string& svg, const Lattice& lattice, std::uint32_t which, Colour colour) {
    svg += "<g fill=\"" + colourText(colour) + "\">\n";
    for (std::size_t row = 0; row < lattice.rows.size(); ++row) {
        if (lattice.rows[row])
            svg += "<use xlink:href=\"#" + latticeId(which) + "\" y=\"" + std::to_string(row) +
                   "\"/>\n";
    }
    svg += "</g>\n";
}

// The clip rectangle is measured in the coordinates of the group that refers to it, so it moves
// along when svgPicture shifts the picture into its margin.
std::string definitions(const DrawingRecord& record) {
    std::string svg = "<defs>\n<clipPath id=\"surface\"><rect width=\"" +
                      std::to_string(kSurfaceSide) + "\" height=\"" + std::to_string(kSurfaceSide) +
                      "\"/></clipPath>\n";
    for (const DrawingRecord::Shape& shape : record.shapes()) {
        if (shape.kind == DrawingRecord::Kind::Lattice)
            svg += rowTemplate(record.lattice(shape), shape.first);
    }
    return svg + "</defs>\n";
}

std::string picture(const DrawingRecord& record) {
    const std::string side = std::to_string(kSurfaceSide);
    std::string svg = "<g clip-path=\"url(#surface)\">\n<rect width=\"" + side + "\" height=\"" +
                      side + "\" fill=\"" + colourText(record.background()) + "\"/>\n";
    // Shapes are written in recorded order, and SVG paints later elements over earlier ones, so
    // this order decides what covers what.
    for (const DrawingRecord::Shape& shape : record.shapes()) {
        switch (shape.kind) {
            case DrawingRecord::Kind::Line:
                addLine(svg, record, shape);
                break;
            case DrawingRecord::Kind::Point:
                addPoint(svg, record.points(shape).front(), shape.colour);
                break;
            case DrawingRecord::Kind::Lattice:
                addLattice(svg, record.lattice(shape), shape.first, shape.colour);
                break;
        }
    }
    return svg + "</g>\n";
}

std::string boundTexts(const BoundFrame& frame) {
    std::string svg = "<g font-family=\"sans-serif\" font-size=\"" +
                      std::to_string(kBoundTextSize) + "\" fill=\"" + colourText(kBlack) + "\">\n";
    // The texts go in without XML escaping, which holds as long as they come from std::to_string
    // as in boundFrame.
    for (const BoundText& text : frame.texts) {
        svg += "<text x=\"" + std::to_string(text.x) + "\" y=\"" + std::to_string(text.baseline) +
               "\" text-anchor=\"" + (text.alignEnd ? "end" : "start") + "\">" + text.text +
               "</text>\n";
    }
    return svg + "</g>\n";
}

}  // namespace

BoundFrame boundFrame(const Window& window) {
    BoundFrame frame;
    const std::string xmin = std::to_string(window.xmin);
    const std::string xmax = std::to_string(window.xmax);
    const std::string ymin = std::to_string(window.ymin);
    const std::string ymax = std::to_string(window.ymax);
    // Only the y bounds stand beside the picture, so the longer of them sets the left margin:
    // three characters give 4 + 24 + 4 = 32.
    const auto widest = static_cast<int>(std::max(ymin.size(), ymax.size()));
    frame.left = kGap + widest * kCharacterWidth + kGap;
    frame.top = kGap;
    frame.width = frame.left + kSurfaceSide + kGap;
    frame.height = frame.top + kSurfaceSide + kGap + kBoundTextSize + kGap;
    // SVG places text by its baseline, so the digit height is added to let the tops of the digits
    // start one gap below the surface. The upper y bound is lowered the same way to align its top
    // with the picture's edge.
    const int below = frame.top + kSurfaceSide + kGap + kDigitHeight;
    const int beside = frame.left - kGap;
    frame.texts = {BoundText{xmin, frame.left, below, false},
                   BoundText{xmax, frame.left + kSurfaceSide, below, true},
                   BoundText{ymin, beside, frame.top + kSurfaceSide, true},
                   BoundText{ymax, beside, frame.top + kDigitHeight, true}};
    return frame;
}

std::optional<std::string> svgPicture(const DrawingRecord& record, bool withBounds) {
    if (!record.complete()) return std::nullopt;
    // The window is dereferenced only once it is known to exist; without it the result is the bare
    // surface, even if bounds were asked for.
    const std::optional<BoundFrame> frame =
        withBounds && record.window() ? std::optional(boundFrame(*record.window())) : std::nullopt;
    const std::string width = std::to_string(frame ? frame->width : kSurfaceSide);
    const std::string height = std::to_string(frame ? frame->height : kSurfaceSide);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "version=\"1.1\" width=\"" +
        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    svg += definitions(record);
    // The bound texts stay outside the shifted group because boundFrame already gives their
    // positions in the whole frame; inside it they would be moved twice.
    if (frame) {
        svg += "<g transform=\"translate(" + std::to_string(frame->left) + " " +
               std::to_string(frame->top) + ")\">\n" + picture(record) + "</g>\n";
        svg += boundTexts(*frame);
    } else {
        svg += picture(record);
    }
    return svg + "</svg>\n";
}

}  // namespace plot
