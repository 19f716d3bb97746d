// SPDX-License-Identifier: GPL-3.0-or-later
// The lines printed under the graph: the coordinate window the picture shows
// and the function text beside "Funktion:", so that a sheet says what it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/plotstate.h"

namespace graphexport {

struct CoordinateWindow {
    std::int64_t xmin = 0;
    std::int64_t xmax = 0;
    std::int64_t ymin = 0;
    std::int64_t ymax = 0;
};

/// The window of the last successful set-up, read back from the scales and the
/// origin it derived: a set-up that fails leaves some bounds renewed, but the
/// picture keeps being mapped by those derived fields. Nothing before the first
/// successful set-up.
std::optional<CoordinateWindow> shownWindow(const plot::TPlotState& state);

/// "Koordinatensystem: xmin = …, xmax = …, ymin = …, ymax = …" where there is a
/// window, then "Funktion: …" where `functionText` (UTF-8, what `Lafunktion`
/// shows while the drawing shows the main polynomial's curve) is a function
/// text rather than nothing or a message.
std::vector<std::string> pageCaption(const plot::TPlotState& state, std::string_view functionText);

}  // namespace graphexport
