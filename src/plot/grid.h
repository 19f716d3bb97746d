// SPDX-License-Identifier: GPL-3.0-or-later
// The helper-point grid: blue points at accumulated steps of width/count over
// the window of the last `init`, drawn over whatever the surface shows.
#pragma once

#include "plot/plotstate.h"
#include "plot/surface.h"

namespace plot {

/// Draws exactly the pixels of the row-by-row accumulating loop, at a cost that
/// grows with the count, not its square. Throws ArithmeticError where that loop
/// fails (count 0, after the first point); draws nothing where a step is not
/// positive, which would keep that loop from ever ending.
void drawHelperGrid(const TPlotState& state, Surface& surface);

}  // namespace plot
