// SPDX-License-Identifier: GPL-3.0-or-later
// The value table of the drawn curve: x from xmin to xmax at a step the user
// chose, y as the curve command computes it, and the table as text for the
// clipboard (tab-separated) and for a spreadsheet file (CSV).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plot/extended.h"
#include "plot/showncurve.h"

namespace plot {

/// More rows than this are refused: xmin to xmax at the smallest step of a
/// ten-thousandth of the range.
inline constexpr std::size_t kMaxTableRows = 10001;

struct TableRow {
    Ext x;
    /// Nothing where the curve's arithmetic fails at x.
    std::optional<Ext> y;
};

/// Why a step gives no table. BeyondRange and BelowRange: a positive number too large or
/// too small for the extended range (it would read as infinity or as 0).
enum class StepRefusal { Unreadable, NotPositive, BeyondRange, BelowRange, TooManyRows };

/// The step text read with the user's separator; a positive finite number or why not.
std::variant<Ext, StepRefusal> readStep(std::string_view text, std::string_view separator) noexcept;

/// The rows of the drawn curve from its xmin to its xmax at `step` (> 0), or
/// TooManyRows beyond kMaxTableRows. Row i has x = xmin + i * step, computed
/// from i alone; where the step is a decimal of up to 18 places it is computed
/// in those decimals and rounded once, so that xmax is reached exactly when the
/// decimal steps reach it and every x is the decimal the row shows.
std::variant<std::vector<TableRow>, StepRefusal> tableRows(const DrawnCurve& curve, Ext step);

/// The step that fills kMaxTableRows from xmin to xmax: (xmax - xmin) / (kMaxTableRows - 1).
Ext smallestStep(const TPlotState& state);

/// A cell's text: the number text of x or y, "nicht definiert" for a failed y.
std::string xText(const TableRow& row, std::string_view separator);
std::string yText(const TableRow& row, std::string_view separator);

enum class TableColumns { Both, X, Y };

/// The header line "x\ty", then a line per row; LF after every line.
std::string tabText(std::span<const TableRow> rows, std::string_view separator);
/// The given rows' cells of `columns` alone, no header, as a spreadsheet copies a selection.
std::string tabText(std::span<const TableRow> rows, TableColumns columns,
                    std::string_view separator);
/// "x;y", then a line per row, fields separated by semicolons, CRLF after every line.
std::string csvText(std::span<const TableRow> rows, std::string_view separator);

}  // namespace plot
