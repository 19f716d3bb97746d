// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/brailleline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "plot/coordinates.h"
#include "plot/explore.h"
#include "plot/surface.h"

namespace plot {
namespace {

constexpr BoundTexts kDefault{"-10", "10", "-10", "10"};

Exploration explored(const CurveFunction& function, const BoundTexts& bounds = kDefault) {
    TPlotState state;
    Surface surface(kWhite);
    EXPECT_TRUE(initPlot(state, surface, bounds));
    return explore(DrawnCurve{function, state});
}

Polynomial5 polynomial(std::int32_t c2, std::int32_t c0) {
    return Polynomial5{{0, 0, 0, c2, 0, c0}};
}

// Each line is read off the drawing by hand: the window -10 … 10 maps x to
// column 150 + 15 x and y to row 150 - 15 y; a row's quarter of the 301 rows
// is its dot (top dots 1 and 4 for rows 0 … 75, dots 2 and 5 down to row 150,
// and so on); a dot column stands for two picture columns; the line shows
// columns 70 … 229 around the middle, 0 … 159 at the left end and 141 … 300
// at the right; the cursor's dot column has every dot raised but the curve's.
TEST(BrailleLine, DrawsTheCurveCellByCell) {
    struct Case {
        const char* name;
        CurveFunction function;
        std::int32_t column;
        const char* line;
    };
    const Case cases[] = {
        // y = 0 on row 150, dots 2 and 5; the cursor at column 150 is the left
        // dot column of cell 20: dots 1, 3, 7 and the curve's 5 on the right.
        {"a constant on the x axis", polynomial(0, 0), 150,
         "⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⡕⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒"},
        // In the picture for |x| <= 3.16 (columns 103 … 197): in the top
        // quarter down to y = 5, then in the second.
        {"x squared, cursor in the middle", polynomial(1, 0), 150,
         "⠀⠀⠀⠀⠀⠀⠀⠀⠉⠉⠉⠙⠒⠒⠒⠒⠒⠒⠒⠒⡕⠒⠒⠒⠒⠒⠒⠒⠊⠉⠉⠉⠀⠀⠀⠀⠀⠀⠀⠀"},
        {"x squared, cursor at the left end", polynomial(1, 0), 0,
         "⡇⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠈⠉⠉⠉⠓⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒"},
        {"x squared, cursor at the right end", polynomial(1, 0), 300,
         "⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠚⠉⠉⠉⠁⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⢸"},
        // Nothing is drawn above the picture: only the cursor, all four dots.
        {"a curve above the picture", polynomial(0, 20), 150,
         "⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⡇⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀"},
        // The root of -x is undefined right of the y axis (and 0 left of it,
        // as its dialog defines it): blank there.
        {"an undefined stretch", Root{Ext(-1)}, 150, "⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⡅⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀"},
        // The cursor where the curve is undefined: all four dots, in the left
        // dot column of cell 27 (column 250 of 141 … 300).
        {"the cursor on the undefined stretch", Root{Ext(-1)}, 250,
         "⠒⠒⠂⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⡇⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(brailleLine(explored(c.function), c.column), c.line);
    }
}

TEST(BrailleLine, IsAlwaysFortyCellsOfBraille) {
    const Exploration e = explored(polynomial(1, -4));
    for (const std::int32_t column : {-5, 0, 80, 81, 150, 221, 300, 400}) {
        SCOPED_TRACE(column);
        const std::string line = brailleLine(e, column);
        ASSERT_EQ(line.size(), 3u * kBrailleCells) << "three UTF-8 bytes a cell";
        for (std::size_t i = 0; i < line.size(); i += 3) {
            EXPECT_EQ(static_cast<unsigned char>(line[i]), 0xE2);
            EXPECT_EQ(static_cast<unsigned char>(line[i + 1]) & 0xFC, 0xA0) << "U+2800 … U+28FF";
        }
    }
    // Beyond the ends, the line of the end.
    EXPECT_EQ(brailleLine(e, -5), brailleLine(e, 0));
    EXPECT_EQ(brailleLine(e, 400), brailleLine(e, 300));
}

}  // namespace
}  // namespace plot
