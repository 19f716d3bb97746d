// SPDX-License-Identifier: GPL-3.0-or-later
// Explorations made by hand for the sound tests: the real mapping of a window's
// bounds, a value per column from a plain function, the landmarks as given.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "plot/coordinates.h"
#include "plot/explore.h"
#include "plot/mapping.h"
#include "plot/surface.h"

namespace plot::testing {

/// y of x, or nothing where the curve is undefined.
using HandCurve = std::function<std::optional<long double>(long double x)>;

inline Exploration handExploration(const BoundTexts& bounds, const HandCurve& curve,
                                   const std::vector<Landmark>& landmarks = {}) {
    Exploration e;
    Surface surface(kWhite);
    if (!initPlot(e.state, surface, bounds)) throw std::invalid_argument("bounds");
    for (std::int32_t c = 0; c < kExploredColumns; ++c) {
        ExploredColumn& column = e.columns[static_cast<std::size_t>(c)];
        column.x = graphX(e.state, c);
        const std::optional<long double> y = curve(column.x.value());
        if (!y) {
            column.kind = ColumnKind::Undefined;
            column.row = -1;
            continue;
        }
        column.y = Ext::fromRaw(*y);
        const std::int32_t row = rowOf(e.state, column.y);
        column.kind = row < 0     ? ColumnKind::Above
                      : row > 300 ? ColumnKind::Below
                                  : ColumnKind::Value;
        column.row = std::clamp(row, 0, 300);
    }
    e.landmarks = landmarks;
    return e;
}

inline constexpr BoundTexts kTens{"-10", "10", "-10", "10"};

}  // namespace plot::testing
