// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve.h"

#include <cstdint>

namespace plot {

// The row is rounded from the unclamped value first, so a value far enough
// outside the window fails even though it would have been clamped. The rows
// one unit beyond the window are formed in 64 bits: ymin - 1 and ymax + 1 do
// not wrap at the ends of the 32-bit range.
Point samplePoint(const TPlotState& state, Ext x, Ext y) {
    const std::int32_t column = columnOf(state, x);
    std::int32_t row = rowOf(state, y);
    if (!(y >= Ext(state.ymin))) row = rowOf(state, Ext(std::int64_t{state.ymin} - 1));
    if (y > Ext(state.ymax)) row = rowOf(state, Ext(std::int64_t{state.ymax} + 1));
    return {column, row};
}

}  // namespace plot
