// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the program's catalogues, written out once as the user must see
// it, character for character, typed apart from the headers: a changed letter,
// mark or blank there fails the one row that names it. (The help memo's lines
// have their own table, line by line.)
#include <gtest/gtest.h>

#include <string_view>

#include "graphexport/exporttexts.h"
#include "plot/messages.h"

namespace {

namespace messages = plot::messages;
namespace exporttexts = graphexport::texts;

struct PinnedText {
    std::string_view name;
    std::string_view shown;
    std::string_view expected;
};

#define PIN(catalogue, constant, text) \
    { #catalogue "::" #constant, catalogue::constant, text }

constexpr PinnedText kPinnedTexts[] = {
    // The title, the messages, the window captions, the About lines.
    PIN(messages, kApplicationTitle, R"(Kurvato v0.9b)"),
    PIN(messages, kMakersNotice, R"(- Funktionsplotter für die Schule)"),
    PIN(messages, kInvalidBounds, R"(Ungültige Koordinatenwerte!)"),
    PIN(messages, kInvalidFunction, R"(Ungültige Funktionswerte!)"),
    PIN(messages, kInvalidNumber, R"(Keine gültige Zahl!)"),
    PIN(messages, kInvalidOperation, R"(Ungültige Gleitkommaoperation)"),
    PIN(messages, kDivisionByZero, R"(Gleitkommadivision durch Null)"),
    PIN(messages, kOverflow, R"(Gleitkommaüberlauf)"),
    PIN(messages, kAboutCaption, R"(Info)"),
    PIN(messages, kHelpCaption, R"(Hilfe)"),
    PIN(messages, kFunctionsCaption, R"(Andere Funktionen plotten)"),
    PIN(messages, kSumCaption, R"(Sinus/Cosinus addieren)"),
    PIN(messages, kPolynomialsCaption, R"(Polynome)"),
    PIN(messages, kOptionsCaption, R"(Optionen)"),
    PIN(messages, kProductLine, R"(Kurvato v0.9 Beta)"),
    PIN(messages, kToolsLine, R"(Erstellt mit C++ und Qt 6)"),
    PIN(messages, kCreditLine, R"(© 2026 Das Kurvato-Projekt, Lizenz: GPL 3 oder später)"),
    PIN(messages, kContactLine, R"(www.kurvato.example | kontakt@kurvato.example)"),
    // Copying, saving and printing the graph.
    PIN(exporttexts, kMenuName, R"(Grafik)"),
    PIN(exporttexts, kCopy, R"(Grafik &kopieren)"),
    PIN(exporttexts, kSave, R"(Grafik &speichern unter …)"),
    PIN(exporttexts, kPrint, R"(Grafik &drucken …)"),
    PIN(exporttexts, kSaveTitle, R"(Grafik speichern unter)"),
    PIN(exporttexts, kDefaultFileName, R"(Kurvato-Grafik.png)"),
    PIN(exporttexts, kPngFilter, R"(PNG-Bild (*.png))"),
    PIN(exporttexts, kSizeLabel, R"(&Größe:)"),
    PIN(exporttexts, kSizeChoice, R"(%1× (%2 × %2 Pixel))"),
    PIN(exporttexts, kNotSaved, R"(Die Grafik wurde nicht gespeichert.)"),
    PIN(exporttexts, kFileLine, R"(Datei: %1)"),
    PIN(exporttexts, kIsFolder, R"(Unter diesem Namen gibt es schon einen Ordner.)"),
    PIN(exporttexts, kReadOnly, R"(Die vorhandene Datei ist schreibgeschützt.)"),
    PIN(exporttexts, kNoFolder, R"(Den Ordner für diese Datei gibt es nicht.)"),
    PIN(exporttexts, kCannotCreate, R"(Die Datei lässt sich in diesem Ordner nicht anlegen.)"),
    PIN(exporttexts, kDiskFull, R"(Auf dem Datenträger ist nicht genug Platz.)"),
    PIN(exporttexts, kWriteFailed, R"(Die Datei ließ sich nicht vollständig schreiben.)"),
    PIN(exporttexts, kSystemSays, R"(Meldung des Systems: %1)"),
    PIN(exporttexts, kNotPrinted, R"(Die Grafik wurde nicht gedruckt.)"),
    PIN(exporttexts, kPrinterLine, R"(Drucker: %1)"),
    PIN(exporttexts, kPrinterFailed, R"(Der Drucker meldet einen Fehler.)"),
    PIN(exporttexts, kPageFailed, R"(Die Seite ließ sich nicht erzeugen.)"),
};

#undef PIN

TEST(PinnedTexts, EveryTextReadsAsTheUserMustSeeIt) {
    for (const auto& [name, shown, expected] : kPinnedTexts) {
        EXPECT_EQ(shown, expected) << name;
    }
}

}  // namespace
