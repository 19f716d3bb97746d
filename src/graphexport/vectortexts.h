// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of saving the graph as a vector drawing and of the bounds written
// beside an exported graph.
#pragma once

#include <string_view>

namespace graphexport::texts {

inline constexpr std::string_view kSvgFilter = "SVG-Grafik (*.svg)";
inline constexpr std::string_view kBoundsOption = "A&chsengrenzen angeben";
inline constexpr std::string_view kTooManyShapes =
    "Die Zeichnung ist zu umfangreich für eine Vektorgrafik. Als PNG-Bild lässt sie sich "
    "speichern.";

}  // namespace graphexport::texts
