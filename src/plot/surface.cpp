// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/surface.h"

#include "plot/segmentwalk.h"

#include <algorithm>

namespace plot {

namespace {

using segmentwalk::Walk;

int signOf(std::int64_t v) {
    return (v > 0) - (v < 0);
}

bool narrow(Point p) {
    const auto within = [](std::int64_t v) {
        return -segmentwalk::kNarrowLimit < v && v < segmentwalk::kNarrowLimit;
    };
    return within(p.x) && within(p.y);
}

bool onSurface(Point p) {
    const auto within = [](std::int32_t v) { return 0 <= v && v <= segmentwalk::kLast; };
    return within(p.x) && within(p.y);
}

// Between two ends on the surface every step is on it, and the walk starts at
// its first step with no division: the common case of a curve inside the window.
segmentwalk::VisibleRun visibleRunOf(const Walk& w, Point a, Point b) {
    if (onSurface(a) && onSurface(b)) return {0, w.run, 0, w.run - 1};
    const bool narrowEnds = narrow(a) && narrow(b);
    return narrowEnds ? segmentwalk::visibleRun<std::int64_t>(w)
                      : segmentwalk::visibleRun<segmentwalk::Wide>(w);
}

int clampToSurface(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, segmentwalk::kLast));
}

}  // namespace

Area unite(const Area& a, const Area& b) noexcept {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Area Surface::drawnArea() const noexcept {
    if (!cleared_) return {0, 0, kSize, kSize};
    return drawn_;
}

void Surface::extendDrawn(int left, int top, int right, int bottom) noexcept {
    drawn_ = unite(drawn_, {left, top, right, bottom});
}

Surface::Surface(Colour background) : record_(background) {
    pixels_.fill(kOpaque | background);
}

// Whitens what was drawn since the last full clear; the first fill, and any
// after more than kRecordedPixels were drawn, clears every pixel.
void Surface::fill() noexcept {
    pen_ = kWhite;
    if (cleared_) {
        for (std::size_t i = 0; i < recordedCount_; ++i) pixels_[recorded_[i]] = kStoredWhite;
    } else {
        pixels_.fill(kStoredWhite);
        cleared_ = true;
    }
    recordedCount_ = 0;
    drawn_ = {};
    record_.clear(kWhite);
    ++generation_;
}

// Every pixel write comes here: a white pixel that takes another colour is
// recorded, so that the next fill finds it.
inline void Surface::store(std::size_t at, std::uint32_t stored) noexcept {
    if (cleared_ && pixels_[at] == kStoredWhite && stored != kStoredWhite) {
        if (recordedCount_ == kRecordedPixels) {
            cleared_ = false;
        } else {
            recorded_[recordedCount_++] = static_cast<std::uint32_t>(at);
        }
    }
    pixels_[at] = stored;
}

// Along x when |dx| >= |dy| (a 45-degree segment gives the same pixels either
// way), otherwise along y. The visible steps are walked by their index in the
// pixel array: one step along the major axis, and one along the minor axis
// whenever the remainder comes round.
void Surface::segment(Point a, Point b) noexcept {
    const std::array<Point, 2> ends{a, b};
    record_.line(ends, pen_);
    rasterise(a, b);
}

void Surface::rasterise(Point a, Point b) noexcept {
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    if (dx == 0 && dy == 0) return;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const bool alongX = adx >= ady;
    const Walk w = alongX ? Walk{a.x, signOf(dx), a.y, signOf(dy), adx, ady}
                          : Walk{a.y, signOf(dy), a.x, signOf(dx), ady, adx};
    const segmentwalk::VisibleRun run = visibleRunOf(w, a, b);
    if (run.count == 0) return;
    // The visible pixels lie within the ends' rectangle.
    extendDrawn(clampToSurface(std::min(a.x, b.x)), clampToSurface(std::min(a.y, b.y)),
                clampToSurface(std::max(a.x, b.x)) + 1, clampToSurface(std::max(a.y, b.y)) + 1);

    const std::int64_t major = w.majorStart + w.majorSign * run.first;
    const std::int64_t minor = w.minorStart + w.minorSign * run.offset;
    const std::ptrdiff_t majorStep = alongX ? w.majorSign : w.majorSign * kSize;
    const std::ptrdiff_t minorStep = alongX ? w.minorSign * kSize : w.minorSign;
    auto at = static_cast<std::ptrdiff_t>(
        alongX ? index(static_cast<int>(major), static_cast<int>(minor))
               : index(static_cast<int>(minor), static_cast<int>(major)));
    const std::uint32_t stored = kOpaque | pen_;
    const std::int64_t twoRun = 2 * w.run;
    const std::int64_t twoRise = 2 * w.rise;
    std::int64_t remainder = run.remainder;
    for (std::int64_t k = 0; k < run.count; ++k) {
        store(static_cast<std::size_t>(at), stored);
        at += majorStep;
        remainder += twoRise;
        if (remainder >= twoRun) {
            remainder -= twoRun;
            at += minorStep;
        }
    }
    ++generation_;
}

void Surface::polyline(std::span<const Point> points) noexcept {
    if (points.size() > 1) record_.line(points, pen_);
    for (std::size_t i = 1; i < points.size(); ++i) rasterise(points[i - 1], points[i]);
}

void Surface::setPixel(std::int32_t x, std::int32_t y, Colour c) noexcept {
    if (x < 0 || x >= kSize || y < 0 || y >= kSize) return;
    const std::size_t at = index(x, y);
    if (pixels_[at] != (kOpaque | c)) record_.point({x, y}, c);
    store(at, kOpaque | c);
    extendDrawn(x, y, x + 1, y + 1);
    ++generation_;
}

void Surface::lattice(const Lattice& lattice, Colour c) noexcept {
    const std::uint32_t stored = kOpaque | c;
    bool storedAny = false;
    bool changed = false;
    for (int row = 0; row < kSize; ++row) {
        if (!lattice.rows[static_cast<std::size_t>(row)]) continue;
        for (int column = 0; column < kSize; ++column) {
            if (!lattice.columns[static_cast<std::size_t>(column)]) continue;
            const std::size_t at = index(column, row);
            changed = changed || pixels_[at] != stored;
            store(at, stored);
            extendDrawn(column, row, column + 1, row + 1);
            storedAny = true;
        }
    }
    if (changed) record_.lattice(lattice, c);
    if (storedAny) ++generation_;
}

}  // namespace plot
