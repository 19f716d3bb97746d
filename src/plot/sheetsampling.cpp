// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sheetsampling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace plot {

namespace {

// Below this, in x on paper, a segment is not halved any more: finer than print.
constexpr int kDeepestHalving = 8;
// The edge of a domain or of a failing stretch is sought to this depth.
constexpr int kDeepestEdgeSearch = 40;

struct Sample {
    long double x = 0;
    std::optional<long double> y;
};

class Sampler {
public:
    Sampler(const CurveFunction& function, const SheetWindow& window, const PaperScale& scale)
        : function_(function), window_(window), scale_(scale) {
        // Values far beyond the window count as a fixed height above or below it,
        // so that a steep stretch outside is not halved for nothing and the
        // chord's crossing of the window's edge stays finite.
        const long double height = window.ymax - window.ymin;
        yLow_ = window.ymin - height;
        yHigh_ = window.ymax + height;
    }

    std::vector<CurvePiece> run() {
        const long double width = window_.xmax - window_.xmin;
        const auto intervals = static_cast<std::size_t>(std::max(
            1.0, std::ceil(static_cast<double>(width) * scale_.xMmPerUnit / kSampleSpacingMm)));
        std::vector<long double> xs;
        xs.reserve(intervals + 2);
        for (std::size_t i = 0; i <= intervals; ++i)
            xs.push_back(window_.xmin +
                         width * static_cast<long double>(i) / static_cast<long double>(intervals));
        // A root's domain starts at 0: that point is drawn exactly.
        if (std::holds_alternative<Root>(function_) && window_.xmin < 0 && window_.xmax > 0)
            xs.insert(std::upper_bound(xs.begin(), xs.end(), 0.0L), 0.0L);
        Sample previous = sample(xs.front());
        emit(previous);
        for (std::size_t i = 1; i < xs.size(); ++i) {
            const Sample next = sample(xs[i]);
            if (next.x == previous.x) continue;
            between(previous, next, 0);
            emit(next);
            previous = next;
        }
        endPiece();
        return std::move(pieces_);
    }

private:
    Sample sample(long double x) const {
        Sample s{x, sheetValue(function_, x)};
        if (s.y) s.y = std::clamp(*s.y, yLow_, yHigh_);
        return s;
    }

    // Differences first, in the extended type, so that bounds far from 0 keep
    // the millimetres' precision.
    double deviationMm(const Sample& a, const Sample& m, const Sample& b) const {
        const double bx = static_cast<double>(b.x - a.x) * scale_.xMmPerUnit;
        const double by = static_cast<double>(*b.y - *a.y) * scale_.yMmPerUnit;
        const double mx = static_cast<double>(m.x - a.x) * scale_.xMmPerUnit;
        const double my = static_cast<double>(*m.y - *a.y) * scale_.yMmPerUnit;
        const double length = std::hypot(bx, by);
        if (length == 0) return std::hypot(mx, my);
        return std::fabs(bx * my - by * mx) / length;
    }

    // The samples strictly between a and b that the rules ask for, emitted in order.
    void between(const Sample& a, const Sample& b, int depth) {
        if (!a.y && !b.y) return;
        if (a.y.has_value() != b.y.has_value()) {
            if (depth >= kDeepestEdgeSearch) return;
        } else if (depth >= kDeepestHalving) {
            return;
        }
        const Sample m = sample(a.x + (b.x - a.x) / 2);
        if (m.x == a.x || m.x == b.x) return;
        if (a.y && b.y && m.y && deviationMm(a, m, b) <= kChordToleranceMm) return;
        between(a, m, depth + 1);
        emit(m);
        between(m, b, depth + 1);
    }

    void emit(const Sample& s) {
        if (!s.y) {
            endPiece();
            last_.reset();
            return;
        }
        const GraphPoint p{s.x, *s.y};
        if (last_)
            clipSegment(*last_, p);
        else if (inside(p))
            current_.push_back(p);
        last_ = p;
    }

    bool inside(const GraphPoint& p) const { return p.y >= window_.ymin && p.y <= window_.ymax; }

    GraphPoint crossing(const GraphPoint& a, const GraphPoint& b, long double y) const {
        const long double t = (y - a.y) / (b.y - a.y);
        return {a.x + t * (b.x - a.x), y};
    }

    // The part of the segment within the window's height joins the current piece.
    void clipSegment(const GraphPoint& a, const GraphPoint& b) {
        const bool aIn = inside(a);
        const bool bIn = inside(b);
        if (aIn && bIn) {
            current_.push_back(b);
            return;
        }
        const long double lo = window_.ymin;
        const long double hi = window_.ymax;
        if (aIn) {
            current_.push_back(crossing(a, b, b.y > hi ? hi : lo));
            endPiece();
            return;
        }
        if (bIn) {
            current_.push_back(crossing(a, b, a.y > hi ? hi : lo));
            current_.push_back(b);
            return;
        }
        // Both outside: the segment crosses the window when they lie on its two sides.
        if ((a.y > hi && b.y < lo) || (a.y < lo && b.y > hi)) {
            current_.push_back(crossing(a, b, a.y > hi ? hi : lo));
            current_.push_back(crossing(a, b, b.y > hi ? hi : lo));
            endPiece();
        }
    }

    void endPiece() {
        if (current_.size() >= 2) pieces_.push_back(std::move(current_));
        current_.clear();
    }

    const CurveFunction& function_;
    SheetWindow window_;
    PaperScale scale_;
    long double yLow_ = 0, yHigh_ = 0;
    std::optional<GraphPoint> last_;
    CurvePiece current_;
    std::vector<CurvePiece> pieces_;
};

}  // namespace

std::optional<long double> sheetValue(const CurveFunction& function, long double x) {
    if (std::holds_alternative<Root>(function) && x < 0) return std::nullopt;
    try {
        return valueAt(function, Ext::fromRaw(x)).value();
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

std::vector<CurvePiece> samplePieces(const CurveFunction& function, const SheetWindow& window,
                                     const PaperScale& scale) {
    return Sampler(function, window, scale).run();
}

}  // namespace plot
