// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the value table says to the user, in its cells, files and window.
#pragma once

#include <string_view>

namespace plot::tabletexts {

inline constexpr std::string_view kTitle = "Wertetabelle";
inline constexpr std::string_view kCommand = "&Wertetabelle …";
inline constexpr std::string_view kX = "x";
inline constexpr std::string_view kY = "y";
/// A y where the curve's arithmetic fails.
inline constexpr std::string_view kUndefined = "nicht definiert";

inline constexpr std::string_view kStepLabel = "&Schrittweite:";
inline constexpr std::string_view kCopy = "&Kopieren";
inline constexpr std::string_view kSaveCsv = "Als &CSV speichern …";
inline constexpr std::string_view kTableName = "Werte der Kurve";

/// Which curve the table lists: its function text, then xmin and xmax.
inline constexpr std::string_view kShows = "f(x) = %1 für x von %2 bis %3";
inline constexpr std::string_view kNoCurve = "Es ist keine Kurve gezeichnet.";
inline constexpr std::string_view kStepUnreadable =
    "Die Schrittweite ist keine Zahl. Bitte eine Zahl größer als 0 eingeben.";
inline constexpr std::string_view kStepNotPositive = "Die Schrittweite muss größer als 0 sein.";
/// The largest and the smallest positive number the program computes with.
inline constexpr std::string_view kStepBeyondRange =
    "Die Schrittweite ist größer als die größte Zahl, mit der Kurvato rechnet (etwa %1). Bitte "
    "eine kleinere Zahl eingeben.";
inline constexpr std::string_view kStepBelowRange =
    "Die Schrittweite ist kleiner als die kleinste Zahl, mit der Kurvato rechnet (etwa %1). "
    "Bitte eine größere Zahl eingeben.";
/// The largest number of rows, then the step that fills them from xmin to xmax.
inline constexpr std::string_view kStepTooSmall =
    "Bei dieser Schrittweite hätte die Tabelle mehr als %1 Zeilen. Bitte eine Schrittweite von "
    "mindestens %2 wählen.";

inline constexpr std::string_view kSaveTitle = "Wertetabelle als CSV speichern";
inline constexpr std::string_view kDefaultFileName = "Kurvato-Wertetabelle.csv";
inline constexpr std::string_view kCsvFilter = "CSV-Datei (*.csv)";
inline constexpr std::string_view kNotSaved = "Die Wertetabelle wurde nicht gespeichert.";

}  // namespace plot::tabletexts
