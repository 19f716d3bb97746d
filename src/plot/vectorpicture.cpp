// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/vectorpicture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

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
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c & 0xFFFFFFu));
    return text;
}

// The centre of pixel v, v + 0.5, written without rounding.
std::string centre(std::int32_t v) {
    const std::int64_t twice = 2 * std::int64_t{v} + 1;
    const std::int64_t whole = (twice < 0 ? -twice : twice) / 2;
    return (twice < 0 ? "-" : "") + std::to_string(whole) + ".5";
}

void addLine(std::string& svg, const DrawingRecord& record, const DrawingRecord::Shape& shape) {
    svg += "<polyline fill=\"none\" stroke=\"" + colourText(shape.colour) +
           "\" stroke-width=\"1\" points=\"";
    bool first = true;
    for (const Point p : record.points(shape)) {
        if (!first) svg += ' ';
        svg += centre(p.x) + ',' + centre(p.y);
        first = false;
    }
    svg += "\"/>\n";
}

void addPoint(std::string& svg, Point p, Colour colour) {
    svg += "<rect x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
           "\" width=\"1\" height=\"1\" fill=\"" + colourText(colour) + "\"/>\n";
}

std::string latticeId(std::uint32_t which) {
    return "helper" + std::to_string(which);
}

// The squares of one row of a lattice, runs of neighbouring columns as one
// rectangle, at row 0; each marked row uses it at its own height.
std::string rowTemplate(const Lattice& lattice, std::uint32_t which) {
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
    const auto widest = static_cast<int>(std::max(ymin.size(), ymax.size()));
    frame.left = kGap + widest * kCharacterWidth + kGap;
    frame.top = kGap;
    frame.width = frame.left + kSurfaceSide + kGap;
    frame.height = frame.top + kSurfaceSide + kGap + kBoundTextSize + kGap;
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
