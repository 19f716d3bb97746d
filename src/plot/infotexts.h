// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the two information windows: the help text, line by line, and the
// lines of the About window. Kept apart from the windows so that they can be checked headless.
#pragma once

#include <array>
#include <string_view>

namespace plot::info {

inline constexpr std::string_view kHelpCaption = "Hilfe";
inline constexpr std::string_view kAboutCaption = "Info";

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

inline constexpr std::string_view kProductLine = "Kurvato v0.9 Beta";
inline constexpr std::string_view kToolsLine = "Erstellt mit C++ und Qt 6";
inline constexpr std::string_view kCreditLine =
    "© 2026 Das Kurvato-Projekt, Lizenz: GPL 3 oder später";
inline constexpr std::string_view kContactLine = "www.kurvato.example | kontakt@kurvato.example";

}  // namespace plot::info
