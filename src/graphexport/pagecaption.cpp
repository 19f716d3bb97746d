// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/pagecaption.h"

#include "plot/drawingrecord.h"
#include "plot/extended.h"
#include "plot/mapping.h"
#include "plot/messages.h"
#include "plot/numbertext.h"

namespace graphexport {

namespace {

// The bottom row of the surface, where the set-up puts ymin.
constexpr std::int32_t kBottomRow = plot::kSurfaceSide - 1;

// Compares the whole text, so a function text that merely contains one of the messages still
// counts as a function.
bool isMessage(std::string_view text) {
    return text == plot::messages::kInvalidBounds || text == plot::messages::kInvalidFunction;
}

}  // namespace

std::optional<CoordinateWindow> shownWindow(const plot::TPlotState& state) {
    // A successful set-up demands strictly increasing bounds and so leaves both lengths at 1 or
    // more.
    if (state.xlaenge <= 0 || state.ylaenge <= 0) return std::nullopt;
    // With bounds -10 and 10 the scale is 15 and the origin column 150, so column 0 maps back to
    // -10; rounding removes what the scale's division leaves over.
    const std::int64_t xmin = plot::round64(plot::graphX(state, 0));
    const std::int64_t ymin = plot::round64(plot::graphY(state, kBottomRow));
    // Adding the stored length to the lower bound gives -10 + 20 = 10 without a second mapping,
    // and in 64 bits.
    return CoordinateWindow{xmin, xmin + state.xlaenge, ymin, ymin + state.ylaenge};
}

std::vector<std::string> pageCaption(const plot::TPlotState& state, std::string_view functionText) {
    std::vector<std::string> lines;
    if (const std::optional<CoordinateWindow> window = shownWindow(state)) {
        lines.push_back("Koordinatensystem: xmin = " + plot::writeInteger(window->xmin) +
                        ", xmax = " + plot::writeInteger(window->xmax) +
                        ", ymin = " + plot::writeInteger(window->ymin) +
                        ", ymax = " + plot::writeInteger(window->ymax));
    }
    if (!functionText.empty() && !isMessage(functionText))
        lines.push_back("Funktion: " + std::string(functionText));
    return lines;
}

}  // namespace graphexport
