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
/// The file may be written by others, but not by the one who runs the program.
inline constexpr std::string_view kNotYoursToWrite =
    "Die vorhandene Datei darf unter diesem Benutzerkonto nicht überschrieben werden; sie bleibt, "
    "wie sie ist.";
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
/// A cause we have no words of our own for: the system's name and number of it.
inline constexpr std::string_view kCauseOther =
    "Grund: Das System meldet den Fehler %1 (Nummer %2).";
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
inline constexpr std::string_view kCauseLinkLoop =
    "Grund: Zu viele symbolische Verknüpfungen hintereinander, vielleicht ein Kreis aus "
    "Verknüpfungen.";
inline constexpr std::string_view kCauseIsFolder = "Grund: Das ist ein Ordner.";
inline constexpr std::string_view kCauseInput =
    "Grund: Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten.";
inline constexpr std::string_view kCauseTooLarge = "Grund: Die Datei wäre zu groß.";
inline constexpr std::string_view kCauseTooManyFiles =
    "Grund: Zu viele Dateien sind gerade geöffnet.";
inline constexpr std::string_view kCauseNoMemory = "Grund: Der Arbeitsspeicher reicht nicht aus.";
inline constexpr std::string_view kCauseBusy =
    "Grund: Die Datei oder der Ordner ist gerade belegt.";
inline constexpr std::string_view kCauseOtherDisk =
    "Grund: Die Verknüpfung führt auf einen anderen Datenträger.";
inline constexpr std::string_view kCauseTooManyLinks =
    "Grund: Auf diesen Eintrag zeigen schon zu viele Verweise.";
inline constexpr std::string_view kCauseExists = "Grund: Den Namen gibt es schon.";
inline constexpr std::string_view kCauseUnsupported =
    "Grund: Das Dateisystem unterstützt diesen Vorgang nicht.";
inline constexpr std::string_view kCauseGone =
    "Grund: Die Datei oder der Ordner ist auf dem Netzlaufwerk nicht mehr erreichbar.";
inline constexpr std::string_view kCauseInterrupted =
    "Grund: Der Vorgang wurde unterbrochen; bitte noch einmal versuchen.";
inline constexpr std::string_view kCauseInvalid =
    "Grund: Das Dateisystem lässt diesen Namen oder Vorgang nicht zu.";

/// Below the name in the file dialog, when the name is longer than its folder
/// allows: the limit, then the name's length, both in bytes.
inline constexpr std::string_view kNameTooLong =
    "Der Name ist zu lang: In diesem Ordner darf ein Name höchstens %1 Byte haben (ein Umlaut "
    "braucht 2), dieser hat %2. So lässt sich nicht speichern.";
/// The picture could not be encoded into the file's format.
inline constexpr std::string_view kPictureFailed = "Das Bild ließ sich nicht erzeugen.";

inline constexpr std::string_view kSavePdf = "Als &PDF speichern …";
inline constexpr std::string_view kSavePdfTitle = "Druckseite als PDF speichern";
inline constexpr std::string_view kPdfFileName = "Kurvato-Grafik.pdf";
inline constexpr std::string_view kPdfFilter = "PDF-Dokument (*.pdf)";
inline constexpr std::string_view kPdfNotSaved = "Die Druckseite wurde nicht gespeichert.";

inline constexpr std::string_view kNotPrinted = "Die Grafik wurde nicht gedruckt.";
inline constexpr std::string_view kPrinterLine = "Drucker: %1";
inline constexpr std::string_view kNoPrinter = "Auf diesem Rechner ist kein Drucker eingerichtet.";
inline constexpr std::string_view kUsePdf =
    "Die Seite lässt sich mit „Als PDF speichern …“ als Datei sichern und später drucken.";
inline constexpr std::string_view kPrinterFailed = "Der Drucker meldet einen Fehler.";
inline constexpr std::string_view kPageFailed = "Die Seite ließ sich nicht erzeugen.";

}  // namespace graphexport::texts
