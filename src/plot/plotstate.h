// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of plot state shared by every drawing command.
#pragma once

#include <cstdint>

#include "plot/extended.h"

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
    Ext xfaktor;
    Ext yfaktor;
    Ext xnull;
    Ext ynull;

    bool operator==(const TPlotState&) const = default;
};

/// Value of `bereit` once `init` has run, whatever its outcome.
inline constexpr std::int32_t kBereit = 3;

}  // namespace plot
