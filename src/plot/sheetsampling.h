// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet's curve as pieces of polyline in graph coordinates, fine enough to be
// smooth on paper: samples at least every 0.5 mm, halved where the chord strays
// more than 0.05 mm from the curve. Each value is the function's own, in the
// program's 80-bit arithmetic; where it fails or the function is not defined,
// the curve breaks. Pieces are clipped to the window's height.
#pragma once

#include <vector>

#include "plot/sheet.h"

namespace plot {

inline constexpr double kSampleSpacingMm = 0.5;
inline constexpr double kChordToleranceMm = 0.05;

struct GraphPoint {
    long double x = 0, y = 0;
};

using CurvePiece = std::vector<GraphPoint>;

/// How the window lies on paper: millimetres per unit on each axis.
struct PaperScale {
    double xMmPerUnit = 1, yMmPerUnit = 1;
};

/// The pieces of `function` across `window`, left to right.
std::vector<CurvePiece> samplePieces(const CurveFunction& function, const SheetWindow& window,
                                     const PaperScale& scale);

/// The function's value at x as the sheet draws it; nothing where the arithmetic
/// fails or where the function is not defined (a root left of its domain, which
/// the drawing shows as 0).
std::optional<long double> sheetValue(const CurveFunction& function, long double x);

}  // namespace plot
