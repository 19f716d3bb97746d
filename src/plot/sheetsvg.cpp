// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sheetsvg.h"

#include <charconv>
#include <cmath>

#include "plot/xmltext.h"

namespace plot {

namespace {

// Hundredths of a millimetre are finer than any printer, and keep the file small.
std::string mm(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::round(v * 100) / 100,
                                      std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    if (text == "-0") text = "0";
    return text;
}

std::string colour(double grey) {
    const int level = static_cast<int>(std::lround(grey * 255));
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", level, level, level);
    return buffer;
}

std::string points(const std::vector<PagePoint>& corners) {
    std::string text;
    for (const PagePoint& p : corners) {
        if (!text.empty()) text += ' ';
        text += mm(p.x) + "," + mm(p.y);
    }
    return text;
}

}  // namespace

std::vector<double> dashPattern(LineStyle line) {
    switch (line) {
        case LineStyle::Solid:
            return {};
        case LineStyle::Dashed:
            return {6, 3};
        case LineStyle::Dotted:
            return {0, 3};
        case LineStyle::DashDotted:
            return {6, 2, 1, 2};
    }
    return {};
}

std::string sheetSvg(const PageLayout& layout) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + mm(layout.widthMm) +
           "mm\" height=\"" + mm(layout.heightMm) + "mm\" viewBox=\"0 0 " + mm(layout.widthMm) +
           " " + mm(layout.heightMm) + "\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const PageStroke& stroke : layout.strokes) {
        svg += "<polyline fill=\"none\" stroke=\"" + colour(stroke.grey) + "\" stroke-width=\"" +
               mm(stroke.widthMm) + "\" stroke-linejoin=\"round\" stroke-linecap=\"" +
               (stroke.line == LineStyle::Dotted ? "round" : "butt") + "\"";
        const std::vector<double> dashes = dashPattern(stroke.line);
        if (!dashes.empty()) {
            svg += " stroke-dasharray=\"";
            for (std::size_t i = 0; i < dashes.size(); ++i)
                svg += (i ? " " : "") + mm(dashes[i] * stroke.widthMm);
            svg += "\"";
        }
        svg += " points=\"" + points(stroke.points) + "\"/>\n";
    }
    for (const PageFill& fill : layout.fills)
        svg += "<polygon fill=\"#000000\" points=\"" + points(fill.corners) + "\"/>\n";
    for (const PageText& text : layout.texts) {
        const char* anchor = text.anchor == TextAnchor::Left     ? "start"
                             : text.anchor == TextAnchor::Centre ? "middle"
                                                                 : "end";
        svg += "<text x=\"" + mm(text.at.x) + "\" y=\"" + mm(text.at.y) +
               "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" + mm(text.sizeMm) +
               "\" text-anchor=\"" + anchor + "\"" + (text.bold ? " font-weight=\"bold\"" : "") +
               ">" + xmlEscaped(text.text) + "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace plot
