// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up the coordinate window (`init`) and colouring one graph point (`plot`).
#pragma once

#include <string_view>

#include "plot/extended.h"
#include "plot/plotstate.h"
#include "plot/surface.h"

namespace plot {

/// The texts of the four bound edits, in reading order.
struct BoundTexts {
    std::string_view xmin;
    std::string_view xmax;
    std::string_view ymin;
    std::string_view ymax;
};

/// `init`: marks the state set up, clears the surface, reads the bounds one by
/// one into the state, checks their order, derives scales and origin, draws the
/// axes with arrow heads. Returns false when a bound is unreadable or the bounds
/// are not strictly increasing; the caller then shows kInvalidBounds.
bool initPlot(TPlotState& state, Surface& surface, const BoundTexts& texts);

/// `plot`: colours the pixel of graph point (x, y). A rounding failure throws.
void plotPoint(const TPlotState& state, Surface& surface, Ext x, Ext y, Colour colour);

}  // namespace plot
