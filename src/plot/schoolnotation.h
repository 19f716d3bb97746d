// SPDX-License-Identifier: GPL-3.0-or-later
// A curve's function as a school book writes it: "f(x) = x² − 4",
// "g(x) = 2·sin(x)", "h(x) = √(2x)", "p(x) = 0,5x⁷ − 3x² + 1". Zero terms are
// left out, a coefficient 1 or −1 is only its sign, the minus is "−" (U+2212),
// exponents are superscript, numbers use the given decimal separator.
#pragma once

#include <string>
#include <string_view>

#include "plot/showncurve.h"

namespace plot {

/// The right-hand side alone, e.g. "x² − 4".
std::string schoolTerm(const CurveFunction& function, std::string_view separator);

/// The whole equation with the curve's name, e.g. "f(x) = x² − 4".
std::string schoolNotation(std::string_view name, const CurveFunction& function,
                           std::string_view separator);

/// A number as written on the sheet: "−" for minus, the given separator.
std::string sheetNumber(long double value, std::string_view separator);

inline constexpr std::string_view kMinus = "\u2212";

}  // namespace plot
