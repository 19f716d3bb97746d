// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that exploring the graph by keyboard, speech and sound says to
// the user; what a step or the summary says comes from the engine. Where a
// word is longer than the position readout, the readout shows its short form
// (…Shown) and the screen reader gets it whole.
#pragma once

#include <string_view>

namespace graphexplore::texts {

inline constexpr std::string_view kExplore = "Grafik &erkunden";
inline constexpr std::string_view kSaveSound = "Ton als WA&V speichern …";

/// How a screen-reader user finds the mode: the description of the main
/// window and of the drawing.
inline constexpr std::string_view kKeyHint = "Strg+Umschalt+E: Grafik erkunden";
/// What the drawing is called while it is explored, a list of its columns.
inline constexpr std::string_view kListName = "Grafik";

inline constexpr std::string_view kNoCurve =
    "Keine Kurve zu erkunden: Es ist noch keine Kurve gezeichnet.";
inline constexpr std::string_view kNoCurveShown = "Keine Kurve zu erkunden.";
inline constexpr std::string_view kCurveGone =
    "Erkunden beendet: Die Zeichnung zeigt keine Kurve mehr.";
inline constexpr std::string_view kCurveGoneShown = "Erkunden beendet: keine Kurve mehr.";
inline constexpr std::string_view kLeft = "Erkunden beendet.";
/// After the sound output's reason, which starts "Kein Ton: " and is made a
/// whole sentence first.
inline constexpr std::string_view kNoSound = "%1 Erkunden geht ohne Ton weiter.";
inline constexpr std::string_view kNoSoundShown = "Kein Ton. Erkunden geht ohne Ton weiter.";
/// The sweep's length after a faster or slower key, in seconds.
inline constexpr std::string_view kSweepLength = "Durchlauf in %1 Sekunden.";
/// Ctrl+Right at the last landmark, Ctrl+Left at the first.
inline constexpr std::string_view kNoLandmarkRight = "Keine weitere besondere Stelle rechts.";
inline constexpr std::string_view kNoLandmarkLeft = "Keine weitere besondere Stelle links.";

/// The prompt of the key that jumps to a typed x.
inline constexpr std::string_view kJumpTitle = "Springen zu x";
inline constexpr std::string_view kJumpLabel = "Zu welchem x springt das Erkunden?";
/// The typed text, when it is no number.
inline constexpr std::string_view kJumpNoNumber = "Kein Sprung: „%1“ ist keine Zahl.";
inline constexpr std::string_view kJumpNoNumberShown = "Kein Sprung: keine Zahl.";
/// The typed x and the window's bounds.
inline constexpr std::string_view kJumpOutside =
    "Kein Sprung: x = %1 liegt außerhalb des Fensters (x von %2 bis %3).";
inline constexpr std::string_view kJumpOutsideShown = "Kein Sprung: außerhalb des Fensters.";

}  // namespace graphexplore::texts
