// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet as a document: up to eight curves, each a function exactly as
// the command that drew it, with a name and a line style; one coordinate window,
// the axes' tick steps, a grid, a title and the paper. A plain value: the window
// edits it, the file keeps it, the layout draws it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plot/showncurve.h"

namespace plot {

inline constexpr std::size_t kMaxSheetCurves = 8;

/// Told apart also in black and white.
enum class LineStyle { Solid, Dashed, Dotted, DashDotted };

struct CurveStyle {
    LineStyle line = LineStyle::Solid;
    /// The stroke's width on paper, in millimetres.
    double widthMm = 0.5;
    bool operator==(const CurveStyle&) const = default;
};

inline constexpr double kThinnestLineMm = 0.1;
inline constexpr double kThickestLineMm = 2.0;

struct SheetCurve {
    CurveFunction function;
    std::string name;
    CurveStyle style;
};

/// The sheet's coordinate window, any finite bounds with xmin < xmax and ymin < ymax.
struct SheetWindow {
    long double xmin = -10, xmax = 10, ymin = -10, ymax = 10;
    bool operator==(const SheetWindow&) const = default;
};

enum class Paper { A4Portrait, A4Landscape };

inline constexpr std::size_t kMaxTableColumns = 12;
inline constexpr int kMaxTableDecimals = 6;

/// A value table under the graph: the curves' y at the chosen x, rounded to
/// `decimals` places, or blank cells for the pupils to fill in.
struct SheetTable {
    std::vector<long double> xs;
    int decimals = 2;
    bool blank = false;
    bool operator==(const SheetTable&) const = default;
};

struct Sheet {
    std::vector<SheetCurve> curves;
    SheetWindow window;
    /// Set by the first curve added, or by the user; until then the window
    /// follows the first curve.
    bool windowSet = false;
    /// The distance of the axis ticks in units; nothing chooses it automatically.
    std::optional<long double> xTick, yTick;
    bool grid = false;
    std::string title;
    Paper paper = Paper::A4Portrait;
    /// Centimetres per unit on both axes; nothing fits the window to the paper.
    std::optional<long double> unitCm;
    /// Nothing: no table under the graph.
    std::optional<SheetTable> table;
};

/// The style the n-th curve (from 0) gets when it is added.
CurveStyle defaultStyle(std::size_t index);

/// The first of f, g, h, k, p, q, r, s that no curve of the sheet is named.
std::string nextName(const Sheet& sheet);

enum class AddOutcome { Added, SheetFull };

/// Adds the curve a command drew with its default name and style; the first one
/// also sets the sheet's window to its bounds unless the user has set one.
AddOutcome addCurve(Sheet& sheet, const DrawnCurve& curve);

/// Moves curve `index` one place towards the front (-1) or the back (+1); false
/// when it is already at that end.
bool moveCurve(Sheet& sheet, std::size_t index, int direction);

/// Why a name cannot be given to curve `index`; nothing when it can. A name is
/// one ASCII letter, then up to seven letters, digits or primes ('), and no
/// other curve of the sheet carries it.
std::optional<std::string_view> nameProblem(const Sheet& sheet, std::size_t index,
                                            std::string_view name);

/// The table's x values from the text a user wrote: a list separated by ";"
/// ("-2; -1; 0,5") or a range "A bis B" with an optional "Schritt S" (1 by
/// default); numbers with `separator`. At most kMaxTableColumns values.
std::variant<std::vector<long double>, std::string_view> tableXs(std::string_view text,
                                                                 std::string_view separator);

/// Why a window cannot be the sheet's; nothing when it can. Bounds lie within
/// ±10^15, each axis at least a millionth long and at least 10^-9 of its
/// largest bound, so that the axis numbers stay short.
std::optional<std::string_view> windowProblem(const SheetWindow& window);

}  // namespace plot
