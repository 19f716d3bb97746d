// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/readout.h"

#include "plot/extended.h"
#include "plot/mapping.h"
#include "plot/numbertext.h"

namespace plot {

namespace {

Ext hundredths(Ext v) {
    return Ext(round64(v * Ext(100))) / Ext(100);
}

}  // namespace

std::optional<std::string> positionCaption(const TPlotState& state, std::int32_t column,
                                           std::int32_t row, std::string_view separator) {
    if (state.bereit != kBereit) return std::nullopt;
    // Zero scales mean no set-up has succeeded yet: there is nothing to map with.
    if (state.xfaktor == Ext(0) || state.yfaktor == Ext(0)) return std::nullopt;
    const Ext gx = graphX(state, column);
    const Ext gy = graphY(state, row);
    const Ext shownX = hundredths(gx);
    const Ext shownY = hundredths(gy);
    std::string caption = "(";
    caption += writeFloat(shownX.value(), separator);
    caption += "  ,  ";
    caption += writeFloat(shownY.value(), separator);
    caption += ")";
    return caption;
}

}  // namespace plot
