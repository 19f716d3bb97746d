// SPDX-License-Identifier: GPL-3.0-or-later
// Graph <-> pixel mapping: the multiplication first, then the addition or
// subtraction, then Round (forward) or nothing (backward).
#pragma once

#include <cstdint>

#include "plot/extended.h"
#include "plot/plotstate.h"

namespace plot {

/// Unrounded pixel column of graph x: x * xfaktor + xnull.
inline Ext columnValue(const TPlotState& s, Ext x) {
    return x * s.xfaktor + s.xnull;
}
/// Unrounded pixel row of graph y: ynull - y * yfaktor.
inline Ext rowValue(const TPlotState& s, Ext y) {
    return s.ynull - y * s.yfaktor;
}
inline std::int32_t columnOf(const TPlotState& s, Ext x) {
    return pixelOf(columnValue(s, x));
}
inline std::int32_t rowOf(const TPlotState& s, Ext y) {
    return pixelOf(rowValue(s, y));
}

/// Graph x of pixel column X: (X - xnull) / xfaktor.
inline Ext graphX(const TPlotState& s, std::int32_t column) {
    return (Ext(column) - s.xnull) / s.xfaktor;
}
/// Graph y of pixel row Y: (ynull - Y) / yfaktor.
inline Ext graphY(const TPlotState& s, std::int32_t row) {
    return (s.ynull - Ext(row)) / s.yfaktor;
}

}  // namespace plot
