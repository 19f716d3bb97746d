// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's page as geometry in millimetres from the top-left corner of the
// paper: strokes with their style, filled arrowheads and texts at their
// baselines. Every backend (PDF, SVG, printer, clipboard, preview) only draws it.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plot/sheet.h"
#include "plot/sheetsampling.h"

namespace plot {

inline constexpr double kPageMarginMm = 20.0;

struct PagePoint {
    double x = 0, y = 0;
};

struct PageRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct PageStroke {
    std::vector<PagePoint> points;
    double widthMm = 0.25;
    LineStyle line = LineStyle::Solid;
    /// 0 is black, 1 white.
    double grey = 0;
};

struct PageFill {
    std::vector<PagePoint> corners;
};

enum class TextAnchor { Left, Centre, Right };

struct PageText {
    std::string text;
    /// The start, middle or end of the baseline, as `anchor` says.
    PagePoint at;
    double sizeMm = 4;
    TextAnchor anchor = TextAnchor::Left;
    bool bold = false;
};

struct PageLayout {
    double widthMm = 210, heightMm = 297;
    /// Drawn in this order: grid, axes, curves, legend lines.
    std::vector<PageStroke> strokes;
    std::vector<PageFill> fills;
    std::vector<PageText> texts;
    /// The coordinate window on paper.
    PageRect graph;
    /// Everything drawn, with a few millimetres around it: what a copy shows.
    PageRect content;
    /// Millimetres per unit on each axis.
    PaperScale scale;
};

/// A unit length that does not fit: the graph's size at it, the room the paper
/// has, in centimetres.
struct UnitTooLarge {
    double neededWidthCm = 0, neededHeightCm = 0, roomWidthCm = 0, roomHeightCm = 0;
};

/// The paper's width and height in millimetres.
PagePoint paperSize(Paper paper);

/// The page of `sheet`, whose window is valid (windowProblem says nothing);
/// numbers with `separator`.
std::variant<PageLayout, UnitTooLarge> layoutSheet(const Sheet& sheet, std::string_view separator);

}  // namespace plot
