// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page's geometry: a hundredth of an inch per pixel in whole dots,
// the graph centred at the top, the caption 4 mm below it.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include "graphexport/pagelayout.h"

namespace {

TEST(PageLayout, EachPixelIsAWholeBlockOfAHundredthOfAnInch) {
    struct Case {
        int dpi;
        QSize area;
        int block;
        QRect graph;
        int captionTop;
    };
    const Case cases[] = {
        // A4 at the PDF writer's 1200 dpi: 3612 dots = 7.65 cm; 4 mm = 189 dots.
        {1200, {9583, 13699}, 12, {2985, 0, 3612, 3612}, 3612 + 189},
        {600, {4791, 6849}, 6, {1492, 0, 1806, 1806}, 1806 + 94},
        {300, {2400, 3300}, 3, {748, 0, 903, 903}, 903 + 47},
        {360, {2880, 3960}, 4, {838, 0, 1204, 1204}, 1204 + 57},
        {72, {595, 842}, 1, {147, 0, 301, 301}, 301 + 11},
        {149, {1000, 1000}, 1, {349, 0, 301, 301}, 301 + 23},
        {150, {1000, 1000}, 2, {199, 0, 602, 602}, 602 + 24},
        // Narrower than the graph: it starts at the left edge.
        {1200, {2000, 5000}, 12, {0, 0, 3612, 3612}, 3612 + 189},
    };
    for (const Case& c : cases) {
        const graphexport::PageGeometry page = graphexport::layoutPage(c.area, c.dpi);
        EXPECT_EQ(page.block, c.block) << c.dpi;
        EXPECT_EQ(page.graph, c.graph) << c.dpi;
        EXPECT_EQ(page.caption.top(), c.captionTop) << c.dpi;
        EXPECT_EQ(page.caption.left(), c.graph.left()) << c.dpi;
        EXPECT_EQ(page.caption.bottom(), c.area.height() - 1) << c.dpi;
        EXPECT_EQ(page.caption.right(), std::max(c.graph.left(), c.area.width() - 1)) << c.dpi;
    }
}

}  // namespace
