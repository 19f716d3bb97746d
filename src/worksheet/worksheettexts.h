// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the worksheet's window and its files.
#pragma once

#include <string_view>

namespace worksheet::texts {

inline constexpr std::string_view kTitle = "Arbeitsblatt";
inline constexpr std::string_view kOpenCommand = "&Arbeitsblatt …";
inline constexpr std::string_view kAddCommand = "&Zum Arbeitsblatt hinzufügen";

// The window's controls, with their keys (&) and their names for a screen reader.
inline constexpr std::string_view kPreviewName = "Vorschau des Arbeitsblatts";
/// What the preview shows, for a screen reader: xmin, xmax, ymin, ymax, then the curves.
inline constexpr std::string_view kPreviewShows = "x von %1 bis %2, y von %3 bis %4. %5";
inline constexpr std::string_view kPreviewEmpty = "Noch keine Kurve.";
inline constexpr std::string_view kCurvesLabel = "Kurven:";
inline constexpr std::string_view kRemove = "&Entfernen";
inline constexpr std::string_view kUp = "Nach &oben";
inline constexpr std::string_view kDown = "Nach &unten";
inline constexpr std::string_view kNameLabel = "&Name:";
inline constexpr std::string_view kRename = "Um&benennen";
inline constexpr std::string_view kStyleLabel = "&Linie:";
inline constexpr std::string_view kSolid = "durchgezogen";
inline constexpr std::string_view kDashed = "gestrichelt";
inline constexpr std::string_view kDotted = "gepunktet";
inline constexpr std::string_view kDashDotted = "strichpunktiert";
inline constexpr std::string_view kXmin = "x&min:";
inline constexpr std::string_view kXmax = "xm&ax:";
inline constexpr std::string_view kYmin = "ym&in:";
inline constexpr std::string_view kYmax = "ymax:";
inline constexpr std::string_view kXTick = "Teilung &x:";
inline constexpr std::string_view kYTick = "Teilung &y:";
inline constexpr std::string_view kAutomatic = "automatisch";
inline constexpr std::string_view kGrid = "&Gitter";
inline constexpr std::string_view kTitleLabel = "&Titel:";
inline constexpr std::string_view kPaper = "&Papier:";
inline constexpr std::string_view kA4Portrait = "A4 hoch";
inline constexpr std::string_view kA4Landscape = "A4 quer";
inline constexpr std::string_view kUnit = "Längenein&heit (cm):";
inline constexpr std::string_view kUnitFit = "an das Blatt angepasst";
inline constexpr std::string_view kTableLabel = "&Wertetabelle x:";
inline constexpr std::string_view kTableNone = "keine Tabelle";
inline constexpr std::string_view kDecimals = "Na&chkommastellen:";
inline constexpr std::string_view kBlank = "y-Werte leer (&zum Ausfüllen)";
inline constexpr std::string_view kApply = "Übe&rnehmen";
inline constexpr std::string_view kOpen = "&Öffnen …";
inline constexpr std::string_view kSave = "&Speichern …";
inline constexpr std::string_view kPdf = "Als PD&F speichern …";
inline constexpr std::string_view kSvg = "Als S&VG speichern …";
inline constexpr std::string_view kPrint = "&Drucken …";
inline constexpr std::string_view kCopy = "Als Bild &kopieren";
/// The curve list's entries: name and notation, then the line style.
inline constexpr std::string_view kCurveEntry = "%1 (%2)";

// What the window says.
inline constexpr std::string_view kEmpty =
    "Das Blatt hat noch keine Kurve. Zeichnen Sie eine Funktion und wählen Sie im Menü der "
    "Zeichnung „Zum Arbeitsblatt hinzufügen“ (Strg+Umschalt+B).";
inline constexpr std::string_view kNoCurveShown =
    "Die Zeichnung zeigt gerade keine Kurve, die auf das Blatt kommen könnte. Zeichnen Sie "
    "zuerst eine Funktion.";
inline constexpr std::string_view kSheetFull =
    "Das Blatt hat schon 8 Kurven, mehr passen nicht darauf. Entfernen Sie zuerst eine.";
inline constexpr std::string_view kAdded = "%1 steht jetzt auf dem Blatt.";
inline constexpr std::string_view kAddedUnseen =
    "%1 steht jetzt auf dem Blatt, aber im Fenster des Blatts ist von der Kurve nichts zu "
    "sehen: sie liegt ganz außerhalb oder ist dort nirgends definiert.";
inline constexpr std::string_view kNothingToWrite =
    "Das Blatt hat noch keine Kurve; es gibt nichts zu speichern, zu drucken oder zu kopieren.";
/// Which setting was refused, then why.
inline constexpr std::string_view kRefused = "%1 nicht übernommen: %2";

// Files.
inline constexpr std::string_view kSheetFilter = "Kurvato-Arbeitsblatt (*.kurvato)";
inline constexpr std::string_view kPdfFilter = "PDF-Dokument (*.pdf)";
inline constexpr std::string_view kSvgFilter = "SVG-Grafik (*.svg)";
inline constexpr std::string_view kDefaultName = "Arbeitsblatt";
inline constexpr std::string_view kSaveTitle = "Arbeitsblatt speichern";
inline constexpr std::string_view kOpenTitle = "Arbeitsblatt öffnen";
inline constexpr std::string_view kPdfTitle = "Arbeitsblatt als PDF speichern";
inline constexpr std::string_view kSvgTitle = "Arbeitsblatt als SVG speichern";
inline constexpr std::string_view kNotSaved = "Das Arbeitsblatt wurde nicht gespeichert.";
inline constexpr std::string_view kNotPrinted = "Das Arbeitsblatt wurde nicht gedruckt.";
inline constexpr std::string_view kNotOpened = "Das Arbeitsblatt wurde nicht geöffnet.";
inline constexpr std::string_view kPageFailed = "Die Seite ließ sich nicht erzeugen.";

// Why a file is not a sheet this version can open.
inline constexpr std::string_view kMissing = "Die Datei gibt es nicht.";
inline constexpr std::string_view kNotPlainFile = "Das ist keine gewöhnliche Datei.";
/// The file's size in megabytes, then the largest size.
inline constexpr std::string_view kTooLarge =
    "Die Datei ist mit %1 MB zu groß für ein Arbeitsblatt (höchstens %2 MB).";
/// Where the text stops being JSON, as a character count.
inline constexpr std::string_view kDamaged =
    "Die Datei ist beschädigt: ab Zeichen %1 ist sie kein gültiges JSON.";
inline constexpr std::string_view kNotASheet = "Die Datei ist kein Kurvato-Arbeitsblatt.";
/// The file's format version, then the one this version reads.
inline constexpr std::string_view kNewer =
    "Die Datei stammt aus einer neueren Version von Kurvato (Format %1); diese Version liest "
    "Format %2. Bitte Kurvato aktualisieren.";
/// Where in the file, e.g. "xmin" or "Kurve 2, Wert 1".
inline constexpr std::string_view kBadEntry = "In der Datei fehlt „%1“ oder hat die falsche Art.";
inline constexpr std::string_view kBadNumber = "In der Datei ist „%1“ keine gültige Zahl.";
inline constexpr std::string_view kOutOfRange =
    "In der Datei liegt „%1“ außerhalb des erlaubten Bereichs.";
/// Where, then the sheet's own reason.
inline constexpr std::string_view kBadSetting = "In der Datei ist „%1“ ungültig: %2";
inline constexpr std::string_view kTooManyCurves = "Die Datei enthält mehr als 8 Kurven.";
inline constexpr std::string_view kCurvePlace = "Kurve %1";
inline constexpr std::string_view kValuePlace = "Kurve %1, Wert %2";

// Closing with a sheet not saved.
inline constexpr std::string_view kUnsavedQuestion =
    "Das Arbeitsblatt hat Änderungen, die noch nicht gespeichert sind. Vor dem Beenden "
    "speichern?";
inline constexpr std::string_view kSaveAnswer = "&Speichern";
inline constexpr std::string_view kDiscardAnswer = "&Verwerfen";
inline constexpr std::string_view kCancelAnswer = "&Abbrechen";

}  // namespace worksheet::texts
