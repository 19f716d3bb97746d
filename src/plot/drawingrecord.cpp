// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/drawingrecord.h"

#include <algorithm>

namespace plot {

// Appends shapes to fixed arrays: a drawing call checks room for its data, add() takes the shape
// slot, and only then are the data stored and their counter advanced. The first shape that does
// not fit clears complete_, and later shapes are refused until clear(), so the record stays a
// gapless beginning of the drawing.
void DrawingRecord::clear(Colour background) noexcept {
    background_ = background;
    pointCount_ = 0;
    shapeCount_ = 0;
    latticeCount_ = 0;
    window_.reset();
    complete_ = true;
}

bool DrawingRecord::add(Kind kind, Colour colour, std::uint32_t first,
                        std::uint32_t count) noexcept {
    if (!complete_ || shapeCount_ == kShapes) {
        complete_ = false;
        return false;
    }
    shapes_[shapeCount_++] = Shape{kind, colour, first, count};
    return true;
}

void DrawingRecord::line(std::span<const Point> points, Colour colour) noexcept {
    // pointCount_ never exceeds kPoints, so the subtraction cannot wrap; with 2040 points stored,
    // 8 more fit and 9 do not.
    if (!complete_ || points.size() > kPoints - pointCount_) {
        complete_ = false;
        return;
    }
    const auto first = static_cast<std::uint32_t>(pointCount_);
    // An empty span still takes a shape slot, with count 0.
    if (!add(Kind::Line, colour, first, static_cast<std::uint32_t>(points.size()))) return;
    std::copy(points.begin(), points.end(), points_.begin() + static_cast<std::ptrdiff_t>(first));
    pointCount_ += points.size();
}

void DrawingRecord::point(Point at, Colour colour) noexcept {
    if (!complete_ || pointCount_ == kPoints) {
        complete_ = false;
        return;
    }
    if (!add(Kind::Point, colour, static_cast<std::uint32_t>(pointCount_), 1)) return;
    points_[pointCount_++] = at;
}

void DrawingRecord::lattice(const Lattice& lattice, Colour colour) noexcept {
    if (!complete_ || latticeCount_ == kLattices) {
        complete_ = false;
        return;
    }
    // Here first indexes lattices_, not points_; count 0 makes points() return an empty span.
    if (!add(Kind::Lattice, colour, static_cast<std::uint32_t>(latticeCount_), 0)) return;
    lattices_[latticeCount_++] = lattice;
}

}  // namespace plot
