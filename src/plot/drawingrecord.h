// SPDX-License-Identifier: GPL-3.0-or-later
// What the surface shows, kept as the shapes that drew it since its last
// clear: its lines in order, single points, lattices of helper points and the
// window the axes were set up for. A copy of the drawing as vector shapes is
// made from this, never from the pixels. Fixed buffers: recording allocates
// nothing, and a drawing larger than they hold is marked incomplete.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace plot {

using Colour = std::uint32_t;  // 0xRRGGBB
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kBlue = 0x0000FF;

/// The side of the drawing surface in pixels.
inline constexpr int kSurfaceSide = 301;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

/// The bounds of the coordinate window the axes were drawn for.
struct Window {
    std::int32_t xmin = 0;
    std::int32_t xmax = 0;
    std::int32_t ymin = 0;
    std::int32_t ymax = 0;
    friend constexpr bool operator==(const Window&, const Window&) = default;
};

/// One flag per column or per row of the surface.
using Marks = std::array<bool, kSurfaceSide>;

/// Every pixel whose column and row are both marked.
struct Lattice {
    Marks columns{};
    Marks rows{};
    friend constexpr bool operator==(const Lattice&, const Lattice&) = default;
};

class DrawingRecord {
public:
    static constexpr std::size_t kPoints = 2048;
    static constexpr std::size_t kShapes = 256;
    static constexpr std::size_t kLattices = 16;

    enum class Kind : std::uint8_t { Line, Point, Lattice };
    struct Shape {
        Kind kind = Kind::Line;
        Colour colour = kBlack;
        /// Line and Point: the first of its points; Lattice: which lattice.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    explicit DrawingRecord(Colour background) noexcept : background_(background) {}

    /// The surface was cleared to `background`: nothing is drawn on it.
    void clear(Colour background) noexcept;
    /// A line through `points` in order (two for a segment), as the surface draws it.
    void line(std::span<const Point> points, Colour colour) noexcept;
    void point(Point at, Colour colour) noexcept;
    void lattice(const Lattice& lattice, Colour colour) noexcept;
    void window(const Window& window) noexcept { window_ = window; }

    Colour background() const noexcept { return background_; }
    /// False once a shape did not fit: the record then lacks part of the drawing.
    bool complete() const noexcept { return complete_; }
    /// The window of the axes on the surface; nothing while none are drawn.
    const std::optional<Window>& window() const noexcept { return window_; }
    std::span<const Shape> shapes() const noexcept { return {shapes_.data(), shapeCount_}; }
    std::span<const Point> points(const Shape& shape) const noexcept {
        return {points_.data() + shape.first, shape.count};
    }
    const Lattice& lattice(const Shape& shape) const noexcept { return lattices_[shape.first]; }

private:
    bool add(Kind kind, Colour colour, std::uint32_t first, std::uint32_t count) noexcept;

    std::array<Point, kPoints> points_;
    std::array<Shape, kShapes> shapes_;
    std::array<Lattice, kLattices> lattices_;
    std::size_t pointCount_ = 0;
    std::size_t shapeCount_ = 0;
    std::size_t latticeCount_ = 0;
    Colour background_;
    std::optional<Window> window_;
    bool complete_ = true;
};

}  // namespace plot
