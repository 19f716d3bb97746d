// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet as tactile pages: its curves in its order, named as the sheet
// writes them ("f(x) = x² − 4"), told apart by texture in that order; its
// window and its set tick steps.
#pragma once

#include <string_view>
#include <vector>

#include "plot/sheet.h"
#include "plot/tactile.h"

namespace plot::tactile {

/// The sheet's window and tick steps.
Bounds sheetBounds(const Sheet& sheet);

/// The sheet's curves sampled across its window, numbers in their names
/// written with `separator`.
std::vector<Curve> sheetCurves(const Sheet& sheet, std::string_view separator);

}  // namespace plot::tactile
