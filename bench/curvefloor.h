// SPDX-License-Identifier: GPL-3.0-or-later
// The least work a curve command can do and still give its pixels: the window
// derived once (the bounds do not change between two redraws), the pixels drawn
// last time whitened, the axes' six segments from their known ends, the 101
// samples in the program's own arithmetic without the checks that cannot change
// a result on this window, and the polyline rasterised with the surface's rule
// (start pixel coloured, end pixel not) clipped pixel by pixel. No texts read,
// no drawing record kept. The benchmarks read each curve command against it,
// and a test holds its pixels equal to the command's, so it cannot cheat.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "plot/coordinates.h"
#include "plot/curve.h"
#include "plot/extended.h"
#include "plot/functions.h"
#include "plot/mapping.h"
#include "plot/plotstate.h"
#include "plot/surface.h"
#include "plot/trig.h"

namespace bench::floor {

inline constexpr int kSide = plot::Surface::kSize;
inline constexpr std::size_t kPixels = std::size_t{kSide} * kSide;
inline constexpr std::uint32_t kStoredWhite = 0xFF000000u | plot::kWhite;
inline constexpr std::uint32_t kStoredBlack = 0xFF000000u | plot::kBlack;

/// Pixels laid out as a surface's, white at first, that remember which pixels
/// they coloured so that the next whitening touches those alone.
class Pixels {
public:
    Pixels() { words_.fill(kStoredWhite); }

    void whiten() noexcept {
        for (std::size_t i = 0; i < drawnCount_; ++i) words_[drawn_[i]] = kStoredWhite;
        drawnCount_ = 0;
        area_ = {};
    }

    /// Holds every pixel drawn since the last whitening, as the surface's drawn area.
    const plot::Area& area() const noexcept { return area_; }

    /// From a (coloured) towards b (not coloured), black.
    void segment(plot::Point a, plot::Point b) noexcept {
        const int dx = b.x - a.x;
        const int dy = b.y - a.y;
        const int run = std::max(std::abs(dx), std::abs(dy));
        if (run == 0) return;
        const int rise = std::min(std::abs(dx), std::abs(dy));
        const bool alongX = std::abs(dx) >= std::abs(dy);
        const int majorStep = alongX ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
        const int minorStep = alongX ? (dy > 0   ? 1
                                        : dy < 0 ? -1
                                                 : 0)
                                     : (dx > 0   ? 1
                                        : dx < 0 ? -1
                                                 : 0);
        const auto clamp = [](int v) { return std::clamp(v, 0, kSide - 1); };
        area_ = plot::unite(area_, {clamp(std::min(a.x, b.x)), clamp(std::min(a.y, b.y)),
                                    clamp(std::max(a.x, b.x)) + 1, clamp(std::max(a.y, b.y)) + 1});
        int major = alongX ? a.x : a.y;
        int minor = alongX ? a.y : a.x;
        // Minor offset of step k: floor((2 rise k + run - 1) / (2 run)).
        int remainder = run - 1;
        for (int k = 0; k < run; ++k) {
            blacken(alongX ? major : minor, alongX ? minor : major);
            major += majorStep;
            remainder += 2 * rise;
            if (remainder >= 2 * run) {
                remainder -= 2 * run;
                minor += minorStep;
            }
        }
    }

    std::uint32_t word(int x, int y) const noexcept {
        return words_[static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)];
    }
    const std::uint32_t* data() const noexcept { return words_.data(); }

private:
    void blacken(int x, int y) noexcept {
        if (static_cast<unsigned>(x) >= unsigned{kSide} ||
            static_cast<unsigned>(y) >= unsigned{kSide})
            return;
        const std::size_t at = static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x);
        if (words_[at] == kStoredWhite) drawn_[drawnCount_++] = static_cast<std::uint32_t>(at);
        words_[at] = kStoredBlack;
    }

    std::array<std::uint32_t, kPixels> words_;
    std::array<std::uint32_t, kPixels> drawn_;
    std::size_t drawnCount_ = 0;
    plot::Area area_;
};

/// What the window's bounds decide, worked out once: the mapping, the rows a
/// clamped sample takes, and the ends of the axes' segments.
struct Frame {
    long double xmin, h, xfaktor, xnull, yfaktor, ynull, ymin, ymax;
    std::int32_t rowBelow, rowAbove;
    std::array<std::array<plot::Point, 2>, 6> axes;
};

/// The frame of `bounds`, taken from a real init on a scratch surface: its axes
/// are the segments that init drew, read back from the drawing record.
inline Frame frameOf(const plot::BoundTexts& bounds) {
    plot::TPlotState s;
    plot::Surface scratch(plot::kWhite);
    plot::initPlot(s, scratch, bounds);
    Frame f{};
    f.xmin = static_cast<long double>(s.xmin);
    f.h = (plot::Ext(s.xlaenge) / plot::Ext(100)).value();
    f.xfaktor = s.xfaktor.value();
    f.xnull = s.xnull.value();
    f.yfaktor = s.yfaktor.value();
    f.ynull = s.ynull.value();
    f.ymin = static_cast<long double>(s.ymin);
    f.ymax = static_cast<long double>(s.ymax);
    f.rowBelow = plot::rowOf(s, plot::Ext(std::int64_t{s.ymin} - 1));
    f.rowAbove = plot::rowOf(s, plot::Ext(std::int64_t{s.ymax} + 1));
    const auto& record = scratch.record();
    for (std::size_t i = 0; i < f.axes.size(); ++i) {
        const auto ends = record.points(record.shapes()[i]);
        f.axes[i] = {ends[0], ends[1]};
    }
    return f;
}

/// Round as the program does it for values below 2^61: the addition rounds.
inline std::int32_t pixel(long double v) noexcept {
    constexpr long double kShift = 0x1.8p63L;
    const long double sum = v + kShift;
    std::uint64_t significand;
    std::memcpy(&significand, &sum, sizeof significand);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(significand - 0xC000000000000000u));
}

/// One redraw: whiten, axes, the 101 samples of f, the polyline. Returns the
/// area that changed.
template <class F>
plot::Area curve(const Frame& frame, Pixels& pixels, F f) {
    const plot::Area before = pixels.area();
    pixels.whiten();
    for (const auto& [a, b] : frame.axes) pixels.segment(a, b);
    plot::Point previous{};
    for (int i = 0; i < plot::kSamples; ++i) {
        const long double x = static_cast<long double>(i) * frame.h + frame.xmin;
        const long double y = f(x);
        const std::int32_t row = !(y >= frame.ymin) ? frame.rowBelow
                                 : y > frame.ymax   ? frame.rowAbove
                                                    : pixel(frame.ynull - y * frame.yfaktor);
        const plot::Point at{pixel(x * frame.xfaktor + frame.xnull), row};
        if (i > 0) pixels.segment(previous, at);
        previous = at;
    }
    return plot::unite(before, pixels.area());
}

// The curve functions in the program's grouping and with its own kernels,
// unchecked: on the benchmarks' window no operation can overflow and no wave's
// argument comes near the kernels' limit.

template <std::size_t N>
long double descending(const std::array<long double, N>& c, long double x) noexcept {
    constexpr int kDegree = static_cast<int>(N) - 1;
    long double sum = plot::polynomial::term(c[0], x, kDegree);
    for (int degree = kDegree - 1; degree >= 1; --degree)
        sum =
            sum + plot::polynomial::term(c[static_cast<std::size_t>(kDegree - degree)], x, degree);
    return sum + c[N - 1];
}

template <std::size_t N>
struct Polynomial {
    std::array<long double, N> c;
    long double operator()(long double x) const noexcept { return descending(c, x); }
};

struct Sine {
    long double a, b;
    long double operator()(long double x) const noexcept { return a * plot::trig::sine(b * x); }
};

struct Cosine {
    long double a, b;
    long double operator()(long double x) const noexcept { return a * plot::trig::cosine(b * x); }
};

struct Root {
    long double a;
    long double operator()(long double x) const noexcept { return x >= 0 ? std::sqrt(a * x) : 0; }
};

struct SineCosine {
    long double a1, b1, a2, b2;
    long double operator()(long double x) const noexcept {
        return a1 * plot::trig::sine(b1 * x) + a2 * plot::trig::cosine(b2 * x);
    }
};

inline Polynomial<6> floorOf(const plot::Polynomial5& f) {
    Polynomial<6> g{};
    for (std::size_t i = 0; i < f.c.size(); ++i) g.c[i] = static_cast<long double>(f.c[i]);
    return g;
}
inline Polynomial<8> floorOf(const plot::Polynomial7& f) {
    Polynomial<8> g{};
    for (std::size_t i = 0; i < f.c.size(); ++i) g.c[i] = f.c[i].value();
    return g;
}
inline Sine floorOf(const plot::Sine& f) {
    return {f.a.value(), f.b.value()};
}
inline Cosine floorOf(const plot::Cosine& f) {
    return {f.a.value(), f.b.value()};
}
inline Root floorOf(const plot::Root& f) {
    return {f.a.value()};
}
inline SineCosine floorOf(const plot::SineCosine& f) {
    return {f.a1.value(), f.b1.value(), f.a2.value(), f.b2.value()};
}

}  // namespace bench::floor
