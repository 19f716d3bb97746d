// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdio>
#include <string>

#include "plot/tactile.h"
#include "plot/xmltext.h"

namespace plot::tactile {

namespace {

// Millimetres to a hundredth, with a point whatever the locale.
std::string mm(double v) {
    const long long hundredths = std::llround(v * 100);
    const long long whole = hundredths / 100;
    const long long part = hundredths % 100 < 0 ? -(hundredths % 100) : hundredths % 100;
    std::string text = (hundredths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (part != 0) {
        char digits[4];
        std::snprintf(digits, sizeof digits, ".%02lld", part);
        text += digits;
    }
    return text;
}

void disc(std::string& svg, const Disc& d, double top) {
    svg += "<circle cx=\"" + mm(d.centre.x) + "\" cy=\"" + mm(top + d.centre.y) + "\" r=\"" +
           mm(d.diameter / 2) + "\"/>\n";
}

void stroke(std::string& svg, const Stroke& s, double top) {
    svg += "<polyline fill=\"none\" stroke=\"#000\" stroke-width=\"" + mm(s.width) + "\"" +
           (s.round ? " stroke-linecap=\"round\" stroke-linejoin=\"round\"" : "") + " points=\"";
    for (std::size_t i = 0; i < s.points.size(); ++i)
        svg += (i ? " " : "") + mm(s.points[i].x) + "," + mm(top + s.points[i].y);
    svg += "\"/>\n";
}

}  // namespace

std::string svgOf(const Document& document) {
    const double height = kPageHeight * static_cast<double>(document.pages.size());
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        mm(kPageWidth) + "mm\" height=\"" + mm(height) + "mm\" viewBox=\"0 0 " + mm(kPageWidth) +
        " " + mm(height) + "\">\n<rect width=\"" + mm(kPageWidth) + "\" height=\"" + mm(height) +
        "\" fill=\"#fff\"/>\n";
    char grey[8];
    std::snprintf(grey, sizeof grey, "#%02x%02x%02x", kPrintGrey, kPrintGrey, kPrintGrey);
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        const Page& page = document.pages[p];
        const double top = kPageHeight * static_cast<double>(p);
        for (const Stroke& s : page.axes) stroke(svg, s, top);
        for (const Stroke& s : page.curves) stroke(svg, s, top);
        for (const Triangle& t : page.arrowheads)
            svg += "<polygon points=\"" + mm(t.a.x) + "," + mm(top + t.a.y) + " " + mm(t.b.x) +
                   "," + mm(top + t.b.y) + " " + mm(t.c.x) + "," + mm(top + t.c.y) + "\"/>\n";
        for (const Disc& d : page.curveDots) disc(svg, d, top);
        for (const BrailleText& text : page.braille)
            for (const Disc& d : text.dots()) disc(svg, d, top);
        svg += "<text x=\"" + mm(page.printLine.baselineStart.x) + "\" y=\"" +
               mm(top + page.printLine.baselineStart.y) +
               "\" font-family=\"DejaVu Sans\" font-size=\"" + mm(page.printLine.size) +
               "\" fill=\"" + grey + "\">" + xmlEscaped(page.printLine.text) + "</text>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace plot::tactile
