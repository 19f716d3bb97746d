// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "plot/extended.h"
#include "plot/tactile.h"

namespace plot::tactile {

std::vector<std::vector<GraphPoint>> sampledPieces(const Values& value, const Bounds& bounds,
                                                   int samples) {
    std::vector<std::vector<GraphPoint>> pieces(1);
    const long double width = static_cast<long double>(bounds.xmax) - bounds.xmin;
    const long double height = static_cast<long double>(bounds.ymax) - bounds.ymin;
    const long double far = 1e6L * std::max(height, 1.0L);
    const long double low = static_cast<long double>(bounds.ymin) - far;
    const long double high = static_cast<long double>(bounds.ymax) + far;
    for (int i = 0; i <= samples; ++i) {
        const long double x = bounds.xmin + width * i / samples;
        if (const std::optional<long double> y = value(x)) {
            pieces.back().push_back(
                {static_cast<double>(x), static_cast<double>(std::clamp(*y, low, high))});
        } else if (!pieces.back().empty()) {
            pieces.emplace_back();
        }
    }
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::vector<std::vector<GraphPoint>> sampledPieces(const CurveFunction& function,
                                                   const Bounds& bounds, int samples) {
    return sampledPieces(
        [&function](long double x) -> std::optional<long double> {
            try {
                return valueAt(function, Ext::fromRaw(x)).value();
            } catch (const ArithmeticError&) {
                return std::nullopt;
            }
        },
        bounds, samples);
}

std::vector<std::vector<GraphPoint>> sampledPieces(const CurveFunction& function,
                                                   const Window& bounds, int samples) {
    return sampledPieces(function, boundsOf(bounds), samples);
}

}  // namespace plot::tactile
