// SPDX-License-Identifier: GPL-3.0-or-later
// The 301 x 301 off-screen drawing surface and the canvas rules the geometry
// relies on: a segment colours its start pixel and not its end pixel, a
// polyline is its segments, anything outside the surface is clipped. Beside
// the pixels it keeps the shapes drawn since its last clear (DrawingRecord).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "plot/drawingrecord.h"

namespace plot {

/// A rectangle of surface pixels, columns [left, right) and rows [top, bottom).
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const noexcept { return left >= right || top >= bottom; }
    friend constexpr bool operator==(const Area&, const Area&) = default;
};

/// The smallest area holding both.
Area unite(const Area& a, const Area& b) noexcept;

class Surface {
public:
    static constexpr int kSize = kSurfaceSide;
    /// How many pixels a fill whitens one by one; a surface with more drawn
    /// since its last full clear is cleared whole.
    static constexpr std::size_t kRecordedPixels = 16384;

    /// A surface never drawn on shows `background` (the panel's face colour).
    explicit Surface(Colour background);

    void setPen(Colour c) noexcept { pen_ = c; }
    Colour pen() const noexcept { return pen_; }

    /// Pen and brush white, the rectangle (0,0)-(301,301): every pixel white.
    void fill() noexcept;
    /// From a (coloured) towards b (not coloured) in the pen colour.
    void segment(Point a, Point b) noexcept;
    /// The n - 1 segments between consecutive points.
    void polyline(std::span<const Point> points) noexcept;
    void setPixel(std::int32_t x, std::int32_t y, Colour c) noexcept;
    /// Colours every pixel of the lattice in `c`.
    void lattice(const Lattice& lattice, Colour c) noexcept;
    /// The axes now on the surface were set up for `window`.
    void noteWindow(const Window& window) noexcept { record_.window(window); }

    Colour pixel(int x, int y) const noexcept { return pixels_[index(x, y)] & ~kOpaque; }
    /// The pixels as QImage::Format_RGB32 lays them out, so a view can show
    /// this memory as it stands: row by row, kSize words a row, each 0xFFRRGGBB.
    const std::uint32_t* rgb32() const noexcept { return pixels_.data(); }
    /// Bumped by every change, so a view knows when to repaint.
    std::uint64_t generation() const noexcept { return generation_; }
    /// An area that holds every pixel that is not white (all of the surface
    /// before the first fill). A pixel that changes is not white before or after
    /// the change, so two shows differ only inside the union of their areas.
    Area drawnArea() const noexcept;
    /// The shapes drawn since the last fill; a point or lattice that changed no
    /// pixel is not among them.
    const DrawingRecord& record() const noexcept { return record_; }

private:
    static constexpr std::uint32_t kOpaque = 0xFF000000u;
    static constexpr std::uint32_t kStoredWhite = kOpaque | kWhite;

    static constexpr std::size_t index(int x, int y) noexcept {
        return static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x);
    }
    void store(std::size_t at, std::uint32_t stored) noexcept;
    void rasterise(Point a, Point b) noexcept;
    void extendDrawn(int left, int top, int right, int bottom) noexcept;

    std::array<std::uint32_t, kSize * kSize> pixels_;
    // Every pixel that is not white since the last full clear, each once;
    // meaningful only while cleared_ holds and recordedCount_ <= kRecordedPixels.
    std::array<std::uint32_t, kRecordedPixels> recorded_;
    std::size_t recordedCount_ = 0;
    bool cleared_ = false;  // every pixel not in recorded_ is white
    // Meaningful while cleared_ holds: every pixel drawn since the last fill lies in it.
    Area drawn_;
    Colour pen_ = kBlack;
    std::uint64_t generation_ = 0;
    DrawingRecord record_;
};

}  // namespace plot
