// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that copying, saving and printing the graph say to the user.
#pragma once

namespace graphexport::texts {

/// What assistive technology calls the context menu.
inline constexpr const char* kMenuName = "Grafik";
inline constexpr const char* kCopy = "Grafik &kopieren";
inline constexpr const char* kSave = "Grafik &speichern unter …";
inline constexpr const char* kPrint = "Grafik &drucken …";

inline constexpr const char* kSaveTitle = "Grafik speichern unter";
inline constexpr const char* kDefaultFileName = "Kurvato-Grafik.png";
inline constexpr const char* kPngFilter = "PNG-Bild (*.png)";
inline constexpr const char* kSizeLabel = "&Größe:";
/// A size choice: the factor, then the side in pixels.
inline constexpr const char* kSizeChoice = "%1× (%2 × %2 Pixel)";

inline constexpr const char* kNotSaved = "Die Grafik wurde nicht gespeichert.";
inline constexpr const char* kFileLine = "Datei: %1";
inline constexpr const char* kIsFolder = "Unter diesem Namen gibt es schon einen Ordner.";
inline constexpr const char* kReadOnly = "Die vorhandene Datei ist schreibgeschützt.";
inline constexpr const char* kNoFolder = "Den Ordner für diese Datei gibt es nicht.";
inline constexpr const char* kCannotCreate = "Die Datei lässt sich in diesem Ordner nicht anlegen.";
inline constexpr const char* kDiskFull = "Auf dem Datenträger ist nicht genug Platz.";
inline constexpr const char* kWriteFailed = "Die Datei ließ sich nicht vollständig schreiben.";
/// The system's own words for a failure, after the reason.
inline constexpr const char* kSystemSays = "Meldung des Systems: %1";

inline constexpr const char* kNotPrinted = "Die Grafik wurde nicht gedruckt.";
inline constexpr const char* kPrinterLine = "Drucker: %1";
inline constexpr const char* kPrinterFailed = "Der Drucker meldet einen Fehler.";
inline constexpr const char* kPageFailed = "Die Seite ließ sich nicht erzeugen.";

}  // namespace graphexport::texts
