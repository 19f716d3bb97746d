// SPDX-License-Identifier: GPL-3.0-or-later
// Plot states the engine's tests and benchmarks start from, written out by hand:
// they are what a set-up must produce, never what it did produce.
#pragma once

#include <cstdint>

#include "plot/plotstate.h"

namespace plotstates {

/// The program's helper-point count at start.
inline constexpr std::int32_t kStartHelperPoints = 20;

/// The state once the default bounds -10 … 10 are set up: 15 pixels a unit,
/// the origin in the middle of the surface.
inline plot::TPlotState defaultSetUp(std::int32_t helperPoints = kStartHelperPoints) {
    plot::TPlotState s;
    s.bereit = plot::kBereit;
    s.hilfspunkte = helperPoints;
    s.xmin = s.ymin = -10;
    s.xmax = s.ymax = 10;
    s.xlaenge = s.ylaenge = 20;
    s.xfaktor = s.yfaktor = 15;
    s.xnull = s.ynull = 150;
    return s;
}

}  // namespace plotstates
