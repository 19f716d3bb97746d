// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the worksheet says to the user: on the sheet, in its window, about
// its files.
#pragma once

#include <string_view>

namespace plot::sheettexts {

// On the sheet.
inline constexpr std::string_view kAxisX = "x";
inline constexpr std::string_view kAxisY = "y";

// Why a sheet's setting is refused.
inline constexpr std::string_view kNameEmpty = "Der Name ist leer.";
inline constexpr std::string_view kNameForm =
    "Ein Name beginnt mit einem Buchstaben (a bis z, A bis Z) und hat danach höchstens sieben "
    "Buchstaben, Ziffern oder Striche (').";
inline constexpr std::string_view kNameTaken =
    "Eine andere Kurve des Blatts hat schon diesen Namen.";
inline constexpr std::string_view kBoundsOrder =
    "Die untere Grenze jeder Achse muss kleiner sein als die obere.";
inline constexpr std::string_view kBoundsTooLarge =
    "Die Grenzen dürfen höchstens 10¹⁵ vom Nullpunkt entfernt sein.";
inline constexpr std::string_view kBoundsTooClose =
    "Die Grenzen einer Achse liegen zu nah beieinander: mindestens ein Millionstel und ein "
    "Milliardstel des größten Betrags.";
inline constexpr std::string_view kTickTooSmall =
    "Die Schrittweite der Achsenteilung ist zu klein: die Striche lägen weniger als 1 mm "
    "auseinander.";
inline constexpr std::string_view kTickNotPositive =
    "Die Schrittweite der Achsenteilung muss größer als 0 sein.";
/// The width and height the graph needs at the chosen unit length, then the room
/// the paper has, all in centimetres.
inline constexpr std::string_view kUnitTooLarge =
    "Bei dieser Längeneinheit wäre der Graph %1 cm breit und %2 cm hoch; auf dem Blatt ist "
    "Platz für %3 cm × %4 cm. Bitte eine kleinere Längeneinheit wählen oder das Feld leer "
    "lassen (an das Blatt angepasst).";
inline constexpr std::string_view kUnitNotPositive = "Die Längeneinheit muss größer als 0 sein.";
inline constexpr std::string_view kNotANumber = "Das ist keine Zahl.";
inline constexpr std::string_view kTableEmpty =
    "Bitte x-Werte angeben: eine Liste wie „-2; -1; 0; 1; 2“ oder einen Bereich wie "
    "„-2 bis 2 Schritt 0,5“.";
inline constexpr std::string_view kTableUnreadable =
    "Die x-Werte sind nicht lesbar: eine Liste wie „-2; -1; 0; 1; 2“ oder einen Bereich wie "
    "„-2 bis 2 Schritt 0,5“ angeben.";
inline constexpr std::string_view kTableTooMany =
    "Die Tabelle hätte mehr als 12 x-Werte; so viele passen nicht nebeneinander auf das Blatt.";
inline constexpr std::string_view kTableRange =
    "Im Bereich muss der Anfang kleiner sein als das Ende und die Schrittweite größer als 0.";
inline constexpr std::string_view kTableDecimals =
    "Die Nachkommastellen müssen eine ganze Zahl von 0 bis 6 sein.";

// In the table under the graph.
inline constexpr std::string_view kTableX = "x";
/// A y where the function is not defined or fails.
inline constexpr std::string_view kTableUndefined = "–";

}  // namespace plot::sheettexts
