// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing as an SVG document: the recorded shapes in a 301 x 301 user
// space, each line through the pixel centres of exactly the points that drew
// it, its two ends moved half a pixel back along their segment's longer axis so
// that it covers its start pixel and not its end pixel, as the surface colours
// them (a segment reaching far off cut to its part near the surface), each point
// and helper point the square of its pixel; optionally the four bounds of the
// window written in a margin around the picture.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "plot/drawingrecord.h"

namespace plot {

/// The size of the bound texts, in pixels of the picture.
inline constexpr int kBoundTextSize = 12;

/// A bound written beside the picture: its baseline starts at (x, baseline),
/// or ends there when `alignEnd` holds.
struct BoundText {
    std::string text;
    int x = 0;
    int baseline = 0;
    bool alignEnd = false;
};

/// The picture with its bounds around it, in pixels of the picture: the
/// picture's top-left corner at (left, top) of a width x height frame. The
/// bounds of y end left of the picture, level with its top and bottom edges;
/// those of x stand below it, under its left and right edges.
struct BoundFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// xmin, xmax, ymin, ymax.
    std::array<BoundText, 4> texts;
};

BoundFrame boundFrame(const Window& window);

/// The SVG text of what `record` holds, with the bounds in a margin when
/// `withBounds` holds and the record knows its window. Nothing when the record
/// is incomplete: a picture lacking part of the drawing would mislead.
std::optional<std::string> svgPicture(const DrawingRecord& record, bool withBounds);

}  // namespace plot
