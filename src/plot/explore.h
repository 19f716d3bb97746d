// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring the shown curve without seeing it: its value at every pixel
// column, as the pointer readout maps the column, and the landmarks between
// neighbouring columns that a pupil asks for (zeros, turning points, the y
// axis, where it is undefined or leaves the picture), with the texts spoken.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/drawingrecord.h"
#include "plot/extended.h"
#include "plot/plotstate.h"
#include "plot/showncurve.h"

namespace plot {

inline constexpr std::int32_t kExploredColumns = kSurfaceSide;

enum class ColumnKind { Value, Above, Below, Undefined };

struct ExploredColumn {
    ColumnKind kind = ColumnKind::Undefined;
    /// Graph x of the column, as the pointer readout maps it.
    Ext x;
    /// The curve's value there; meaningless when undefined.
    Ext y;
    /// The pixel row of y, clamped into the picture above or below it; -1 when undefined.
    std::int32_t row = -1;
};

enum class LandmarkKind {
    Zero,
    Maximum,
    Minimum,
    YAxis,
    UndefinedStart,
    UndefinedEnd,
    Enters,
    Leaves
};

struct Landmark {
    LandmarkKind kind;
    std::int32_t column;
    /// Where it is; for a zero, a maximum or a minimum refined between the
    /// columns to the readout's precision.
    Ext x;
};

struct Exploration {
    TPlotState state;
    std::array<ExploredColumn, kExploredColumns> columns;
    /// Ordered by column.
    std::vector<Landmark> landmarks;
};

Exploration explore(const DrawnCurve& curve);

/// "Nullstelle", "Hochpunkt", "Tiefpunkt", "y-Achse", …
std::string_view landmarkName(LandmarkKind kind);

/// What a step to `column` says, e.g. "x = 2, y = 4, Nullstelle", numbers as the
/// readout writes them, with `separator`.
std::string stepText(const Exploration& exploration, std::int32_t column,
                     std::string_view separator);

/// The step's text followed by the window's bounds: "x = 2, y = 4, im
/// Fenster x von -10 bis 10, y von -10 bis 10".
std::string positionWithBounds(const Exploration& exploration, std::int32_t column,
                               std::string_view separator);

/// The column nearest to graph x, where x lies in the explored window.
std::optional<std::int32_t> nearestColumn(const Exploration& exploration, Ext x);

/// What the curve does at x itself, as a step says it ("x = 1,5, y = 2,25",
/// "x = 1,5, oberhalb des Bildes", "x = -1, nicht definiert").
std::string pointText(const Exploration& exploration, const CurveFunction& function, Ext x,
                      std::string_view separator);

/// Said on entering: the function, the bounds, how many zeros, maxima and minima
/// the picture shows.
std::string summaryText(const Exploration& exploration, const CurveFunction& function,
                        std::string_view separator);

/// The column of the next (`direction` +1) or previous (-1) landmark beside
/// `column`; nothing when there is none that way.
std::optional<std::int32_t> landmarkColumn(const Exploration& exploration, std::int32_t column,
                                           int direction);

}  // namespace plot
