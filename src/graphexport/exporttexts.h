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
inline constexpr std::string_view kNotRegular =
    "Das Ziel ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; "
    "es bleibt, wie es ist.";
inline constexpr std::string_view kCannotReplace =
    "Die vorhandene Datei ließ sich nicht durch die neue ersetzen.";
/// A sticky folder (such as /tmp) lets only a file's owner replace it.
inline constexpr std::string_view kOthersFile =
    "Die vorhandene Datei gehört einem anderen Benutzer, und dieser Ordner lässt nur ihren "
    "Besitzer sie ersetzen. Bitte einen anderen Namen oder einen anderen Ordner wählen.";
/// The folder that refused, which a symbolic link may have led to.
inline constexpr std::string_view kFolderLine = "Ordner: %1";
/// The system's own words for a failure, after the reason, where we have none of our own.
inline constexpr std::string_view kSystemSays = "Meldung des Systems: %1";
/// Our own words for the common causes, the same in every locale.
inline constexpr std::string_view kCauseNoPermission = "Grund: Dafür fehlt die Berechtigung.";
inline constexpr std::string_view kCauseNotPermitted =
    "Grund: Das System erlaubt diesen Vorgang nicht.";
inline constexpr std::string_view kCauseReadOnlyDisk =
    "Grund: Der Datenträger ist nur zum Lesen eingebunden.";
inline constexpr std::string_view kCauseDiskFull = "Grund: Der Datenträger ist voll.";
inline constexpr std::string_view kCauseQuota =
    "Grund: Der zugeteilte Platz auf dem Datenträger ist aufgebraucht.";
inline constexpr std::string_view kCauseNoFolder = "Grund: Den Ordner gibt es nicht.";
inline constexpr std::string_view kCauseNameTooLong =
    "Grund: Der Name ist für dieses Dateisystem zu lang.";
inline constexpr std::string_view kCauseNotRegular = "Grund: Das ist keine gewöhnliche Datei.";

inline constexpr std::string_view kNotPrinted = "Die Grafik wurde nicht gedruckt.";
inline constexpr std::string_view kPrinterLine = "Drucker: %1";
inline constexpr std::string_view kPrinterFailed = "Der Drucker meldet einen Fehler.";
inline constexpr std::string_view kPageFailed = "Die Seite ließ sich nicht erzeugen.";

}  // namespace graphexport::texts
