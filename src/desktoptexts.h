// SPDX-License-Identifier: GPL-3.0-or-later
// Every line the program itself writes to standard output or error: the command line's
// help and messages, and what it says about the graphical session. %1, %2, %3 are filled
// in; quotes are the program's own „…“, an option is named as the user typed it.
#pragma once

namespace desktoptexts {

/// Before every message on standard error.
inline constexpr const char* kLine = "kurvato: %1\n";

inline constexpr const char* kDescription =
    "Kurvato zeichnet Graphen von Schulfunktionen: ganzrationale Funktionen bis zum\n"
    "5. und 7. Grad, Sinus, Cosinus und Wurzel. Ohne Optionen öffnet es sein Fenster.";
inline constexpr const char* kHelpOption = "Zeigt Hilfe zu den Kommandozeilenoptionen an.";
inline constexpr const char* kVersionOption = "Zeigt Versionsinformationen an.";
inline constexpr const char* kScaleOption =
    "Zeigt das ganze Programm N-mal so groß, scharf, etwa für einen Beamer (N = 1 bis 4).";
inline constexpr const char* kVersionLine = "kurvato %1\n";

/// After every refused argument.
inline constexpr const char* kSeeHelp = "„kurvato --help“ zeigt die möglichen Optionen.";
inline constexpr const char* kUnknownOption = "Unbekannte Option „%1“.";
inline constexpr const char* kMissingValue = "Nach „%1“ fehlt der Wert.";
inline constexpr const char* kUnexpectedValue = "„%1“ nimmt keinen Wert an.";
inline constexpr const char* kUnexpectedArgument =
    "Unerwartetes Argument „%1“: Kurvato öffnet nur ein Arbeitsblatt (eine .kurvato-Datei).";
inline constexpr const char* kSheetArgument = "Ein Arbeitsblatt, das Kurvato gleich öffnet.";
inline constexpr const char* kSheetArgumentName = "DATEI.kurvato";
inline constexpr const char* kWrongScale =
    "--scale braucht eine ganze Zahl von %1 bis %2, nicht „%3“.";
/// The help or the version could not be written (a full disk, a closed pipe).
inline constexpr const char* kNotWritten = "Die Ausgabe ließ sich nicht schreiben.";

inline constexpr const char* kNoSession =
    "Kurvato braucht eine grafische Sitzung (X11 oder Wayland), aber weder DISPLAY noch "
    "WAYLAND_DISPLAY ist gesetzt.";
inline constexpr const char* kNoConnection =
    "Keine Verbindung zur grafischen Sitzung%1. Läuft sie, und darf Kurvato sie benutzen?";
/// Filled into kNoConnection: the display's name.
inline constexpr const char* kDisplayName = " (Anzeige „%1“)";
/// Qt has no platform by the name asked for: %1 the name, %2 the platforms it has.
inline constexpr const char* kUnknownPlatform =
    "QT_QPA_PLATFORM nennt die Qt-Plattform „%1“, die es hier nicht gibt; vorhanden sind: %2.";
/// A Wayland session without Qt's Wayland platform; %1 is kDisplayName or empty.
inline constexpr const char* kNoWaylandPlatform =
    "Für die Wayland-Sitzung%1 fehlt Qts Wayland-Plattform; sie kommt mit dem Paket "
    "qt6-wayland.";
inline constexpr const char* kConnectionLost =
    "Die Verbindung zur grafischen Sitzung ist abgebrochen.";
inline constexpr const char* kNoScreen =
    "Die grafische Sitzung hat keinen Bildschirm für Kurvatos Fenster.";
inline constexpr const char* kShallowScreen =
    "Der Bildschirm zeigt nur %1 Bit Farbtiefe; Kurvato braucht mindestens %2 Bit.";

/// The folder for run-time files that XDG_RUNTIME_DIR names (or Qt's stand-in for it).
inline constexpr const char* kRuntimeFolderUnset =
    "XDG_RUNTIME_DIR ist nicht gesetzt; Laufzeitdateien kommen nach „%1“.";
inline constexpr const char* kRuntimeFolderRights =
    "Der Ordner für Laufzeitdateien „%1“ (XDG_RUNTIME_DIR) hat die Rechte %2 statt %3; "
    "Kurvato legt dort nichts ab.";
inline constexpr const char* kRuntimeFolderOwner =
    "Der Ordner für Laufzeitdateien „%1“ (XDG_RUNTIME_DIR) gehört nicht dem Benutzer, der "
    "Kurvato startet (Nummer %2); Kurvato legt dort nichts ab.";
inline constexpr const char* kRuntimeFolderNoFolder =
    "„%1“ (XDG_RUNTIME_DIR) ist kein Ordner; Kurvato legt dort keine Laufzeitdateien ab.";
inline constexpr const char* kRuntimeFolderNotMade =
    "Der Ordner für Laufzeitdateien „%1“ (XDG_RUNTIME_DIR) lässt sich nicht anlegen; "
    "Kurvato legt keine Laufzeitdateien ab.";

}  // namespace desktoptexts
