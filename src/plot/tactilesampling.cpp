// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "plot/extended.h"
#include "plot/tactile.h"

namespace plot::tactile {

std::vector<std::vector<GraphPoint>> sampledPieces(const CurveFunction& function,
                                                   const Window& bounds, int samples) {
    std::vector<std::vector<GraphPoint>> pieces(1);
    const long double width = static_cast<long double>(bounds.xmax) - bounds.xmin;
    const long double height = static_cast<long double>(bounds.ymax) - bounds.ymin;
    const long double far = 1e6L * std::max(height, 1.0L);
    for (int i = 0; i <= samples; ++i) {
        const long double x = bounds.xmin + width * i / samples;
        try {
            const long double y = valueAt(function, Ext::fromRaw(x)).value();
            const long double held = std::clamp(y, bounds.ymin - far, bounds.ymax + far);
            pieces.back().push_back({static_cast<double>(x), static_cast<double>(held)});
        } catch (const ArithmeticError&) {
            if (!pieces.back().empty()) pieces.emplace_back();
        }
    }
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

}  // namespace plot::tactile
