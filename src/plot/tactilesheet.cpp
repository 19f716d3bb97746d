// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/tactilesheet.h"

#include "plot/schoolnotation.h"
#include "plot/sheetsampling.h"

namespace plot::tactile {

namespace {

std::optional<double> stepOf(const std::optional<long double>& tick) {
    if (!tick) return std::nullopt;
    return static_cast<double>(*tick);
}

}  // namespace

Bounds sheetBounds(const Sheet& sheet) {
    return {static_cast<double>(sheet.window.xmin),
            static_cast<double>(sheet.window.xmax),
            static_cast<double>(sheet.window.ymin),
            static_cast<double>(sheet.window.ymax),
            stepOf(sheet.xTick),
            stepOf(sheet.yTick)};
}

std::vector<Curve> sheetCurves(const Sheet& sheet, std::string_view separator) {
    const Bounds bounds = sheetBounds(sheet);
    std::vector<Curve> curves;
    for (std::size_t i = 0; i < sheet.curves.size(); ++i) {
        const SheetCurve& curve = sheet.curves[i];
        curves.push_back(
            {schoolNotation(curve.name, curve.function, separator), textureOf(i),
             sampledPieces([&curve](long double x) { return sheetValue(curve.function, x); },
                           bounds)});
    }
    return curves;
}

}  // namespace plot::tactile
