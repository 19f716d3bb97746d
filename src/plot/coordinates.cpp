// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/coordinates.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "plot/mapping.h"
#include "plot/numbertext.h"

namespace plot {

namespace {

constexpr int kScale = 300;
constexpr std::int32_t kArrowLength = 5;

// Each bound is stored the moment it has been read, so a later unreadable
// text leaves the earlier ones renewed.
bool readBound(std::string_view text, std::int32_t& bound) {
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value) return false;
    bound = *value;
    return true;
}

// A width beyond 32 bits would wrap in the derived fields; such a window is
// refused like one whose bounds are out of order.
bool widthFits(std::int32_t low, std::int32_t high) {
    return std::int64_t{high} - low <= std::numeric_limits<std::int32_t>::max();
}

void derive(TPlotState& s) {
    s.xlaenge = static_cast<std::int32_t>(std::int64_t{s.xmax} - s.xmin);
    s.ylaenge = static_cast<std::int32_t>(std::int64_t{s.ymax} - s.ymin);
    s.xfaktor = Ext(kScale) / Ext(s.xlaenge);
    s.yfaktor = Ext(kScale) / Ext(s.ylaenge);
    // Negated in extended, so xmin = -2147483648 does not wrap.
    s.xnull = (-Ext(s.xmin)) * s.xfaktor;
    s.ynull = Ext(s.ymin) * s.yfaktor + Ext(kScale);
}

// Offsets along an axis move the rounded pixel; offsets across an axis move
// the exact origin before it is rounded, which differs where it is a half.
void drawAxes(const TPlotState& s, Surface& surface) {
    const Ext arrow(kArrowLength);
    const std::int32_t left = columnOf(s, Ext(s.xmin));
    const std::int32_t right = columnOf(s, Ext(s.xmax));
    const std::int32_t bottom = rowOf(s, Ext(s.ymin));
    const std::int32_t top = rowOf(s, Ext(s.ymax));
    const std::int32_t axisRow = pixelOf(s.ynull);
    const std::int32_t axisColumn = pixelOf(s.xnull);
    const Point xTip{right, axisRow};
    const Point yTip{axisColumn, top};

    surface.segment({left, axisRow}, xTip);
    surface.segment({axisColumn, bottom}, yTip);
    surface.segment({right - kArrowLength, pixelOf(s.ynull - arrow)}, xTip);
    surface.segment({right - kArrowLength, pixelOf(s.ynull + arrow)}, xTip);
    surface.segment({pixelOf(s.xnull - arrow), top + kArrowLength}, yTip);
    surface.segment({pixelOf(s.xnull + arrow), top + kArrowLength}, yTip);
}

}  // namespace

bool initPlot(TPlotState& state, Surface& surface, const BoundTexts& texts) {
    state.bereit = kBereit;
    surface.fill();
    if (!readBound(texts.xmin, state.xmin) || !readBound(texts.xmax, state.xmax) ||
        !readBound(texts.ymin, state.ymin) || !readBound(texts.ymax, state.ymax)) {
        return false;
    }
    if (state.xmin >= state.xmax || state.ymin >= state.ymax) return false;
    if (!widthFits(state.xmin, state.xmax) || !widthFits(state.ymin, state.ymax)) return false;
    derive(state);
    surface.setPen(kBlack);
    drawAxes(state, surface);
    surface.noteWindow({state.xmin, state.xmax, state.ymin, state.ymax});
    return true;
}

void plotPoint(const TPlotState& state, Surface& surface, Ext x, Ext y, Colour colour) {
    const std::int32_t column = columnOf(state, x);
    const std::int32_t row = rowOf(state, y);
    surface.setPixel(column, row, colour);
}

}  // namespace plot
