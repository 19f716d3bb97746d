// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/messages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace {

using plot::messages::kHelpLines;

// The tests here hold the text constants of plot::messages against expectations kept in this file.
// Each table entry pairs a help line with its number counted from one, so a test subtracts one
// before indexing kHelpLines. The remaining tests check properties that hold whatever the wording:
// no line breaks inside an entry, UTF-8 bytes for the umlauts, and the shape of the contact line.
struct HelpLine {
    int number;
    std::string_view text;
};

// Typed in independently of the header, in raw strings, so that a "correction" of the
// text there (a fixed misspelling, a trimmed blank) shows up here.
constexpr HelpLine kExpectedHelp[] = {
    {1, R"(Hilfe:)"},
    {2, R"()"},
    {3, R"(Der Kurvato ist in der Lage alle ganzzahlingen, ganzrationalen )"},
    {4, R"(Ploynome )"},
    {5, R"(bis einschließlich 5ten Grades in einem variablen Koordinatensystem )"},
    {6, R"(darzustellen.)"},
    {7, R"(Dazu muß lediglich unter "Koordinaten" das Koordinatensystem )"},
    {8, R"(definiert )"},
    {9, R"(werden. Danach kann man mit Hilfe der SpinEdit Controls die )"},
    {10, R"(Funktion )"},
    {11, R"(festlegen.)"},
    {12, R"(Weiter Funktionen wie Sinus und Cosinus (A*sin/cos(b*x)) und )"},
    {13, R"(Wurzel )"},
    {14, R"((Wurzel aus a*x) können unter "Andere Funktionen plotten" )"},
    {15, R"(gezeichnet )"},
    {16, R"(werden (F2).)"},
    {17, R"(Eine Addition von Sinus und Cosinus ist unter "Sinus/Cosinus )"},
    {18, R"(addieren" )"},
    {19, R"(möglich (F3).)"},
    {20, R"(Beliebige ganzrationale Polynome bis einschließlich 7ten Grades kann )"},
    {21, R"(man unter "Andere Polynome plotten" plotten (F4).)"},
    {22, R"(Mit "Hilfspunkte einblenden" kann man zur besseren Orientierung )"},
    {23, R"(20x20 Hilfspunkte in automatisch berechneten Abständen )"},
    {24, R"(einblenden. )"},
    {25, R"(Die Anzahl der Hilfspunkte kann man unter "Optionen" ändern (F10).)"},
    {26, R"()"},
    {27, R"(Um mit dem Programm komfortabel arbeiten zu können wird ein )"},
    {28, R"(Prozessor mit mindestens 200 Mhz und eine Bildschirmauflösung von )"},
    {29, R"(mindestens 1024x768 empfohlen.)"},
    {30, R"()"},
};

TEST(HelpText, EveryLineReadsAsWritten) {
    // A size mismatch has to end the test here, since the loop below indexes kHelpLines by the
    // table's numbers and would run past the end of a shorter list.
    ASSERT_EQ(kHelpLines.size(), std::size(kExpectedHelp));
    for (const auto& [number, text] : kExpectedHelp) {
        EXPECT_EQ(kHelpLines[static_cast<std::size_t>(number - 1)], text) << "line " << number;
    }
}

TEST(HelpText, NoEntrySpansTwoMemoLines) {
    for (std::size_t i = 0; i < kHelpLines.size(); ++i) {
        EXPECT_EQ(kHelpLines[i].find_first_of("\r\n"), std::string_view::npos) << "line " << i + 1;
    }
}

TEST(HelpText, UmlautsAreEncodedInUtf8) {
    struct Case {
        int line;
        std::string_view bytes;
    };
    // The hex escapes pin the bytes themselves, whatever encoding the compiler assumes for this
    // source: C3 9F is ß, C3 B6 is ö, C3 A4 is ä.
    constexpr Case cases[] = {
        {5,
         "einschlie\xC3\x9F"
         "lich"},
        {7, "mu\xC3\x9F"},
        {14, "k\xC3\xB6nnen"},
        {23, "Abst\xC3\xA4nden"},
        {28, "Bildschirmaufl\xC3\xB6sung"},
    };
    for (const auto& [line, bytes] : cases) {
        EXPECT_NE(kHelpLines[static_cast<std::size_t>(line - 1)].find(bytes),
                  std::string_view::npos)
            << "line " << line;
    }
}

TEST(AboutText, ContactLineNamesWebAndMailSeparatedByABar) {
    const std::string_view line = plot::messages::kContactLine;
    const std::size_t bar = line.find(" | ");
    ASSERT_NE(bar, std::string_view::npos);
    // bar is the index of the blank before the bar, so the bar stands at bar + 1, the search for a
    // second one starts at bar + 2, and the mail part begins at bar + 3.
    EXPECT_EQ(line.find('|', bar + 2), std::string_view::npos);
    EXPECT_EQ(line.substr(0, bar).find('@'), std::string_view::npos);
    EXPECT_NE(line.substr(bar + 3).find('@'), std::string_view::npos);
}

}  // namespace
