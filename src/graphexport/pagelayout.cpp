// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/pagelayout.h"

#include <algorithm>

#include "plot/surface.h"

namespace graphexport {

namespace {

constexpr int kGapTenthsOfMillimetre = 40;
constexpr int kTenthsOfMillimetrePerInch = 254;

// Half the denominator added first turns the truncating division into rounding to nearest; this
// holds for numerators that are not negative.
int roundedDivision(int numerator, int denominator) {
    return (numerator + denominator / 2) / denominator;
}

}  // namespace

PageGeometry layoutPage(QSize area, int dotsPerInch) {
    PageGeometry page;
    // 600 dots per inch give (600 + 50) / 100 = 6 dots; below 50 the quotient is 0 and the block
    // stays at one dot.
    page.block = std::max(1, roundedDivision(dotsPerInch, kPixelsPerInch));
    const int side = plot::Surface::kSize * page.block;
    // A graph wider than the area starts at the left edge and runs over the right one.
    page.graph = QRect(std::max(0, (area.width() - side) / 2), 0, side, side);
    const int gap =
        roundedDivision(dotsPerInch * kGapTenthsOfMillimetre, kTenthsOfMillimetrePerInch);
    const int top = page.graph.bottom() + 1 + gap;
    // Both corners belong to the rectangle, hence the - 1.
    page.caption = QRect(
        QPoint(page.graph.left(), top),
        QPoint(std::max(page.graph.left(), area.width() - 1), std::max(top, area.height() - 1)));
    return page;
}

}  // namespace graphexport
