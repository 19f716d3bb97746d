// SPDX-License-Identifier: GPL-3.0-or-later
// `plotkurve`: 101 samples across the x range, clamped one unit beyond the
// window vertically, drawn as one black polyline only once every sample succeeded.
#pragma once

#include <array>
#include <cstdint>

#include "plot/extended.h"
#include "plot/mapping.h"
#include "plot/plotstate.h"
#include "plot/surface.h"

namespace plot {

enum class CurveOutcome { Drawn, InvalidBounds };

inline constexpr int kSamples = 101;
using CurvePoints = std::array<Point, kSamples>;

/// The pixel of sample x with value y, clamped as the curve rules say. The
/// row is rounded from the unclamped value first, so a value far enough
/// outside the window fails even though it would have been clamped. The rows
/// one unit beyond the window are formed in 64 bits: ymin - 1 and ymax + 1 do
/// not wrap at the ends of the 32-bit range. Inline, so that the sample and its
/// value reach it in the floating-point registers.
inline Point samplePoint(const TPlotState& state, Ext x, Ext y) {
    const std::int32_t column = columnOf(state, x);
    std::int32_t row = rowOf(state, y);
    if (!(y >= Ext(state.ymin))) row = rowOf(state, Ext(std::int64_t{state.ymin} - 1));
    if (y > Ext(state.ymax)) row = rowOf(state, Ext(std::int64_t{state.ymax} + 1));
    return {column, row};
}

/// Samples f; throws ArithmeticError (having drawn nothing) when any sample fails.
template <class F>
CurveOutcome plotkurve(const TPlotState& state, Surface& surface, F&& f) {
    if (!(state.xmin < state.xmax && state.ymin < state.ymax)) return CurveOutcome::InvalidBounds;
    const Ext h = Ext(state.xlaenge) / Ext(100);
    CurvePoints points;
    for (int i = 0; i < kSamples; ++i) {
        const Ext x = Ext(i) * h + Ext(state.xmin);
        points[static_cast<std::size_t>(i)] = samplePoint(state, x, f(x));
    }
    surface.setPen(kBlack);
    surface.polyline(points);
    return CurveOutcome::Drawn;
}

}  // namespace plot
