// SPDX-License-Identifier: GPL-3.0-or-later
// The position readout's caption for a pixel of the surface.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plot/plotstate.h"

namespace plot {

/// "(gx  ,  gy)" with both rounded to hundredths; nothing before the first
/// `init` or while the scales are still zero. Failures throw ArithmeticError.
std::optional<std::string> positionCaption(const TPlotState& state, std::int32_t column,
                                           std::int32_t row, std::string_view separator);

}  // namespace plot
