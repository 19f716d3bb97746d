// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program says to its user, in one place: the title, the
// messages, the window captions and the texts of the two information windows.
// Kept apart from the windows so that they can be checked headless.
#pragma once

#include <array>
#include <string_view>

namespace plot::messages {

inline constexpr std::string_view kApplicationTitle = "Kurvato v0.9b";
/// Follows the title in the main window's caption.
inline constexpr std::string_view kMakersNotice = "- Funktionsplotter für die Schule";

inline constexpr std::string_view kInvalidBounds = "Ungültige Koordinatenwerte!";
inline constexpr std::string_view kInvalidFunction = "Ungültige Funktionswerte!";
inline constexpr std::string_view kInvalidNumber = "Keine gültige Zahl!";

/// How a root function is named where its text is written ("Wurzel aus 2*x"),
/// as its dialog's label begins.
inline constexpr std::string_view kRootOf = "Wurzel aus ";

/// The arithmetic's failures, as the default error report shows them.
inline constexpr std::string_view kInvalidOperation = "Ungültige Gleitkommaoperation";
inline constexpr std::string_view kDivisionByZero = "Gleitkommadivision durch Null";
inline constexpr std::string_view kOverflow = "Gleitkommaüberlauf";

inline constexpr std::string_view kAboutCaption = "Info";
inline constexpr std::string_view kHelpCaption = "Hilfe";
inline constexpr std::string_view kFunctionsCaption = "Andere Funktionen plotten";
inline constexpr std::string_view kSumCaption = "Sinus/Cosinus addieren";
inline constexpr std::string_view kPolynomialsCaption = "Polynome";
inline constexpr std::string_view kOptionsCaption = "Optionen";

/// One entry per line of the help memo. The blanks at the ends of lines and the
/// spelling are part of the text as the program has always shown it.
inline constexpr std::array<std::string_view, 30> kHelpLines = {
    "Hilfe:",
    "",
    "Der Kurvato ist in der Lage alle ganzzahlingen, ganzrationalen ",
    "Ploynome ",
    "bis einschließlich 5ten Grades in einem variablen Koordinatensystem ",
    "darzustellen.",
    "Dazu muß lediglich unter \"Koordinaten\" das Koordinatensystem ",
    "definiert ",
    "werden. Danach kann man mit Hilfe der SpinEdit Controls die ",
    "Funktion ",
    "festlegen.",
    "Weiter Funktionen wie Sinus und Cosinus (A*sin/cos(b*x)) und ",
    "Wurzel ",
    "(Wurzel aus a*x) können unter \"Andere Funktionen plotten\" ",
    "gezeichnet ",
    "werden (F2).",
    "Eine Addition von Sinus und Cosinus ist unter \"Sinus/Cosinus ",
    "addieren\" ",
    "möglich (F3).",
    "Beliebige ganzrationale Polynome bis einschließlich 7ten Grades kann ",
    "man unter \"Andere Polynome plotten\" plotten (F4).",
    "Mit \"Hilfspunkte einblenden\" kann man zur besseren Orientierung ",
    "20x20 Hilfspunkte in automatisch berechneten Abständen ",
    "einblenden. ",
    "Die Anzahl der Hilfspunkte kann man unter \"Optionen\" ändern (F10).",
    "",
    "Um mit dem Programm komfortabel arbeiten zu können wird ein ",
    "Prozessor mit mindestens 200 Mhz und eine Bildschirmauflösung von ",
    "mindestens 1024x768 empfohlen.",
    "",
};

// The lines of the About window.
inline constexpr std::string_view kProductLine = "Kurvato v0.9 Beta";
inline constexpr std::string_view kToolsLine = "Erstellt mit C++ und Qt 6";
inline constexpr std::string_view kCreditLine =
    "© 2026 Das Kurvato-Projekt, Lizenz: GPL 3 oder später";
inline constexpr std::string_view kContactLine = "www.kurvato.example | kontakt@kurvato.example";

}  // namespace plot::messages
