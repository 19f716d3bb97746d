// SPDX-License-Identifier: GPL-3.0-or-later
// Which curve the drawing shows now: the function and the plot state of the
// last curve command that drew, as long as nothing but the helper points has
// been drawn over it since. Everything that reads the curve beside the drawing
// (exploring it, its value table, the printed caption) asks this one record.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plot/extended.h"
#include "plot/functions.h"
#include "plot/plotstate.h"

namespace plot {

class Surface;

/// Every function a curve command hands to plotkurve.
using CurveFunction = std::variant<Polynomial5, Sine, Cosine, Root, SineCosine, Polynomial7>;

/// The function's value at x, evaluated exactly as the curve command does;
/// a failure throws ArithmeticError.
Ext valueAt(const CurveFunction& function, Ext x);

/// The function as text, numbers with `separator`: the main polynomial as the
/// main window writes it ("1*x^5 + … + 7*a"), the others as their dialogs name
/// them, e.g. "2*sin(0,5*x)", "Wurzel aus 2*x", "1*sin(1*x) + 1*cos(1*x)",
/// "1*x^7 + 0*x^6 + … + 0*x + 0".
std::string curveText(const CurveFunction& function, std::string_view separator);

struct DrawnCurve {
    CurveFunction function;
    /// The plot state the curve was drawn with (bounds, scales, origin).
    TPlotState state;
};

/// How a module beside the drawing asks which curve it shows now: nullptr
/// when it shows none.
using CurveSource = std::function<const DrawnCurve*()>;

class ShownCurve {
public:
    /// After plotkurve drew `function` with `state` onto `surface`.
    void drawn(const CurveFunction& function, const TPlotState& state, const Surface& surface);
    /// After the helper points were drawn over the surface, whose generation was
    /// `before` until then: a curve shown before is shown still, also when the
    /// grid failed part-way.
    void overdrawn(std::uint64_t before, const Surface& surface);
    /// The curve `surface` shows now; nothing when it shows none (no curve drawn
    /// yet, or cleared or drawn over since).
    const DrawnCurve* current(const Surface& surface) const;

private:
    std::optional<DrawnCurve> curve_;
    std::uint64_t generation_ = 0;
};

}  // namespace plot
