// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of plot state shared by every drawing command.
#pragma once

#include <cstdint>

namespace plot {

struct TPlotState {
    std::int32_t xlaenge = 0;
    std::int32_t ylaenge = 0;
    std::int32_t xmin = 0;
    std::int32_t xmax = 0;
    std::int32_t ymin = 0;
    std::int32_t ymax = 0;
    std::int32_t bereit = 0;
    std::int32_t hilfspunkte = 0;
    long double xfaktor = 0.0L;
    long double yfaktor = 0.0L;
    long double xnull = 0.0L;
    long double ynull = 0.0L;
};

/// Value of `bereit` once `init` has run, whatever its outcome.
inline constexpr std::int32_t kBereit = 3;

}  // namespace plot
