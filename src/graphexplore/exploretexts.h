// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that exploring the graph by keyboard, speech and sound says to
// the user; what a step or the summary says comes from the engine.
#pragma once

#include <string_view>

namespace graphexplore::texts {

inline constexpr std::string_view kExplore = "Grafik &erkunden";
inline constexpr std::string_view kSaveSound = "&Ton als WAV speichern …";

/// How a screen-reader user finds the mode: the description of the main
/// window and of the drawing.
inline constexpr std::string_view kKeyHint = "Strg+Umschalt+E: Grafik erkunden";
/// What the drawing is called while it is explored, a list of its columns.
inline constexpr std::string_view kListName = "Grafik";

inline constexpr std::string_view kNoCurve =
    "Keine Kurve zu erkunden: Es ist noch keine Kurve gezeichnet.";
inline constexpr std::string_view kCurveGone =
    "Erkunden beendet: Die Zeichnung zeigt keine Kurve mehr.";
inline constexpr std::string_view kLeft = "Erkunden beendet.";
/// After the sound output's reason, which starts "Kein Ton: ".
inline constexpr std::string_view kNoSound = "%1 Erkunden geht ohne Ton weiter.";
/// The sweep's length after a faster or slower key, in seconds.
inline constexpr std::string_view kSweepLength = "Durchlauf in %1 Sekunden.";

}  // namespace graphexplore::texts
