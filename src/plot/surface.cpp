// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/surface.h"

#include <algorithm>

namespace plot {

namespace {

// Segments cost only their visible pixels: the steps that land on the surface
// are found by division, never by walking. Endpoints are any 32-bit values,
// so products of a 33-bit length and a 33-bit offset need 128 bits.
__extension__ typedef __int128 Wide;

constexpr std::int64_t kLast = Surface::kSize - 1;

Wide floorDiv(Wide a, Wide b) {  // b > 0
    const Wide q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

Wide ceilDiv(Wide a, Wide b) {  // b > 0
    return -floorDiv(-a, b);
}

// An inclusive range of step numbers k; empty when first > last.
struct StepRange {
    Wide first;
    Wide last;
};

// The steps k at which start + sign*k lies on the surface.
StepRange visibleSteps(std::int64_t start, int sign) {
    if (sign > 0) return {-Wide{start}, Wide{kLast - start}};
    return {Wide{start - kLast}, Wide{start}};
}

int signOf(std::int64_t v) {
    return (v > 0) - (v < 0);
}

// A segment walked along its major axis: `run` steps (the end point is not
// one of them), `rise` the absolute minor distance, rise <= run. At step k the
// minor offset is the exact rounding of rise*k/run; a tie is rounded towards
// the start point's minor coordinate (the classic midpoint rule "step only
// when past the middle"), so offset(k) = floor((2*rise*k + run - 1) / (2*run)).
struct Walk {
    std::int64_t majorStart;
    int majorSign;
    std::int64_t minorStart;
    int minorSign;
    std::int64_t run;
    std::int64_t rise;
};

Wide offsetNumerator(const Walk& w, Wide k) {
    return 2 * Wide{w.rise} * k + w.run - 1;
}

// The steps whose minor offset lies in [low, high]; offset(k) never decreases.
StepRange stepsWithOffsetIn(const Walk& w, Wide low, Wide high) {
    if (w.rise == 0) {
        if (low <= 0 && 0 <= high) return {0, Wide{w.run} - 1};
        return {1, 0};
    }
    const Wide twoRun = 2 * Wide{w.run};
    const Wide twoRise = 2 * Wide{w.rise};
    return {ceilDiv(twoRun * low - w.run + 1, twoRise), floorDiv(twoRun * high + w.run, twoRise)};
}

template <class Plot>
void walkVisible(const Walk& w, Plot&& plotAt) {
    const StepRange major = visibleSteps(w.majorStart, w.majorSign);
    const StepRange minorCoord = visibleSteps(w.minorStart, w.minorSign == 0 ? 1 : w.minorSign);
    const StepRange minor = stepsWithOffsetIn(w, minorCoord.first, minorCoord.last);
    const Wide first = std::max({Wide{0}, major.first, minor.first});
    const Wide last = std::min({Wide{w.run} - 1, major.last, minor.last});
    if (first > last) return;

    const Wide twoRun = 2 * Wide{w.run};
    const Wide numerator = offsetNumerator(w, first);
    auto offset = static_cast<std::int64_t>(numerator / twoRun);
    auto remainder = static_cast<std::int64_t>(numerator % twoRun);
    const auto twoRun64 = static_cast<std::int64_t>(twoRun);
    const std::int64_t twoRise = 2 * w.rise;
    for (auto k = static_cast<std::int64_t>(first); k <= static_cast<std::int64_t>(last); ++k) {
        plotAt(w.majorStart + w.majorSign * k, w.minorStart + w.minorSign * offset);
        remainder += twoRise;
        if (remainder >= twoRun64) {
            remainder -= twoRun64;
            ++offset;
        }
    }
}

}  // namespace

Surface::Surface(Colour background) {
    pixels_.fill(background);
}

void Surface::fill() noexcept {
    pen_ = kWhite;
    pixels_.fill(kWhite);
    ++generation_;
}

// Along x when |dx| >= |dy| (a 45-degree segment gives the same pixels either
// way), otherwise along y.
void Surface::segment(Point a, Point b) noexcept {
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    if (dx == 0 && dy == 0) return;
    bool drawn = false;
    const auto colour = [&](std::int64_t x, std::int64_t y) {
        pixels_[index(static_cast<int>(x), static_cast<int>(y))] = pen_;
        drawn = true;
    };
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    if (adx >= ady) {
        walkVisible(Walk{a.x, signOf(dx), a.y, signOf(dy), adx, ady}, colour);
    } else {
        walkVisible(Walk{a.y, signOf(dy), a.x, signOf(dx), ady, adx},
                    [&](std::int64_t y, std::int64_t x) { colour(x, y); });
    }
    if (drawn) ++generation_;
}

void Surface::polyline(std::span<const Point> points) noexcept {
    for (std::size_t i = 1; i < points.size(); ++i) segment(points[i - 1], points[i]);
}

void Surface::setPixel(std::int32_t x, std::int32_t y, Colour c) noexcept {
    if (x < 0 || x > kLast || y < 0 || y > kLast) return;
    pixels_[index(x, y)] = c;
    ++generation_;
}

}  // namespace plot
