// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's page as an SVG document, in millimetres, exactly the layout's geometry.
#pragma once

#include <string>

#include "plot/sheetlayout.h"

namespace plot {

/// The dash pattern of a line style, in multiples of the line's width; empty for
/// solid. Dots are dashes of no length with round caps.
std::vector<double> dashPattern(LineStyle line);

std::string sheetSvg(const PageLayout& layout);

}  // namespace plot
