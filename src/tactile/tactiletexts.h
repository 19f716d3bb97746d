// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the tactile export says to the user.
#pragma once

#include <string_view>

namespace tactile::texts {

inline constexpr std::string_view kCommand = "&Tastbild (PDF) speichern …";
/// The worksheet window, whose mnemonics take every letter of it.
inline constexpr std::string_view kSheetCommand = "Tastbild (PDF) speichern …";
inline constexpr std::string_view kSaveTitle = "Tastbild speichern unter";
inline constexpr std::string_view kDefaultFileName = "Kurvato-Tastbild.pdf";
inline constexpr std::string_view kPdfFilter = "PDF-Dokument (*.pdf)";
inline constexpr std::string_view kSvgFilter = "SVG-Bild (*.svg)";
/// The grey line along the foot of each page, for a sighted helper.
inline constexpr std::string_view kTitle = "Kurvato-Tastbild";

inline constexpr std::string_view kNotSaved = "Das Tastbild wurde nicht gespeichert.";
inline constexpr std::string_view kNoCurve =
    "Die Zeichnung zeigt keine Kurve. Bitte zuerst eine Funktion zeichnen; die Hilfspunkte "
    "allein ergeben kein Tastbild.";
inline constexpr std::string_view kNothingVisible =
    "Die Kurve verläuft an keiner Stelle im Bild oder ist dort nirgends definiert; das "
    "Tastbild hätte nur die Achsen.";
inline constexpr std::string_view kSheetEmpty =
    "Das Arbeitsblatt enthält keine Kurve. Bitte zuerst in der Zeichnung eine Funktion "
    "zeichnen und mit „Zum Arbeitsblatt hinzufügen“ auf das Blatt übernehmen.";
inline constexpr std::string_view kSheetNothingVisible =
    "Keine Kurve des Arbeitsblatts verläuft im Bereich des Blatts oder ist dort definiert; "
    "das Tastbild hätte nur die Achsen.";
inline constexpr std::string_view kNoLibrary =
    "Die Braille-Bibliothek liblouis fehlt (Paket liblouis20). Ohne sie lässt sich keine "
    "Brailleschrift erzeugen.";
inline constexpr std::string_view kNoTable =
    "Die deutsche Braille-Tabelle von liblouis fehlt (Paket liblouis-data).";
inline constexpr std::string_view kNotTranslated =
    "Ein Text ließ sich nicht in Brailleschrift übersetzen.";
inline constexpr std::string_view kPdfFailed = "Das PDF-Dokument ließ sich nicht erzeugen.";
/// After a save whose key had to cut a name short; %1 the names, one a line.
inline constexpr std::string_view kShortened =
    "Das Tastbild wurde gespeichert. In der Legende war nicht genug Platz für den ganzen "
    "Namen; er endet dort mit drei Punkten:\n%1";

}  // namespace tactile::texts
