// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that copying, saving and printing the graph say to the user.
#pragma once

#include <string_view>

namespace graphexport::texts {

/// What assistive technology calls the context menu.
inline constexpr std::string_view kMenuName = "Grafik";
inline constexpr std::string_view kCopy = "Grafik &kopieren";
inline constexpr std::string_view kSave = "Grafik &speichern unter …";
inline constexpr std::string_view kPrint = "Grafik &drucken …";

inline constexpr std::string_view kSaveTitle = "Grafik speichern unter";
inline constexpr std::string_view kDefaultFileName = "Kurvato-Grafik.png";
inline constexpr std::string_view kPngFilter = "PNG-Bild (*.png)";
inline constexpr std::string_view kSizeLabel = "&Größe:";
/// A size choice: the factor, then the side in pixels.
inline constexpr std::string_view kSizeChoice = "%1× (%2 × %2 Pixel)";

inline constexpr std::string_view kNotSaved = "Die Grafik wurde nicht gespeichert.";
inline constexpr std::string_view kFileLine = "Datei: %1";
inline constexpr std::string_view kIsFolder = "Unter diesem Namen gibt es schon einen Ordner.";
inline constexpr std::string_view kReadOnly = "Die vorhandene Datei ist schreibgeschützt.";
inline constexpr std::string_view kNoFolder = "Den Ordner für diese Datei gibt es nicht.";
inline constexpr std::string_view kCannotCreate =
    "Die Datei lässt sich in diesem Ordner nicht anlegen.";
inline constexpr std::string_view kDiskFull = "Auf dem Datenträger ist nicht genug Platz.";
inline constexpr std::string_view kWriteFailed = "Die Datei ließ sich nicht vollständig schreiben.";
/// The system's own words for a failure, after the reason.
inline constexpr std::string_view kSystemSays = "Meldung des Systems: %1";

inline constexpr std::string_view kNotPrinted = "Die Grafik wurde nicht gedruckt.";
inline constexpr std::string_view kPrinterLine = "Drucker: %1";
inline constexpr std::string_view kPrinterFailed = "Der Drucker meldet einen Fehler.";
inline constexpr std::string_view kPageFailed = "Die Seite ließ sich nicht erzeugen.";

}  // namespace graphexport::texts
