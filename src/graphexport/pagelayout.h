// SPDX-License-Identifier: GPL-3.0-or-later
// Where the printed graph and its caption go on the page, in printer dots.
#pragma once

#include <QRect>
#include <QSize>

namespace graphexport {

/// Each pixel of the graph is printed as a square of a hundredth of an inch
/// (the 301 pixels 7.65 cm wide), rounded to whole printer dots so that every
/// pixel is the same block and a line stays sharp.
inline constexpr int kPixelsPerInch = 100;

struct PageGeometry {
    int block = 1;  ///< printer dots per pixel, across and down
    QRect graph;
    QRect caption;
};

/// For a printable area of `area` dots (its top-left at 0, 0) at `dotsPerInch`:
/// the graph at the top, centred across; the caption below it after a gap of
/// 4 mm, from the graph's left edge to the area's right and bottom edges.
PageGeometry layoutPage(QSize area, int dotsPerInch);

}  // namespace graphexport
