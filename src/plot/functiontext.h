// SPDX-License-Identifier: GPL-3.0-or-later
// The main polynomial's function text, e.g. "1*x^5 + -2*x^4 + 0*x^3 + 0*x^2 + 0*x + 7*a".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plot {

/// Coefficients c5 … c0 in that order.
std::string functionText(const std::array<std::int32_t, 6>& c);

}  // namespace plot
