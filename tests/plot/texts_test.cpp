// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the program's catalogues, written out once as the user must see
// it, character for character, typed apart from the headers: a changed letter,
// mark or blank there fails the one row that names it. (The help memo's lines
// have their own table, line by line.)
#include <gtest/gtest.h>

#include <string_view>

#include "desktoptexts.h"

#include "graphexplore/exploretexts.h"
#include "graphexport/exporttexts.h"
#include "graphexport/vectortexts.h"
#include "plot/exploretexts.h"
#include "plot/messages.h"
#include "plot/valuetabletexts.h"
#include "soundout/soundtexts.h"

namespace {

namespace messages = plot::messages;
namespace exporttexts = graphexport::texts;
namespace explorer = plot::exploretexts;
namespace soundtexts = soundout::texts;
namespace desktop = desktoptexts;

namespace exploring = graphexplore::texts;
namespace valuetable = plot::tabletexts;

// Holds the texts of several catalogues against literals typed here and reports each one that
// differs. The PIN macro turns a catalogue alias, a constant and a literal into one row; the rows
// form a table built at compile time, and a single test walks it from top to bottom. The test sees
// only what has a row, so a constant added to a catalogue is checked once a row is added for it. A
// text changed on purpose has to be changed in both places, with the literal typed anew and not
// copied from the header, or a slip there would be copied too.
struct PinnedText {
    // The alias and constant as written in the row, such as "messages::kInfo" for a constant
    // kInfo. It tells apart constants that share a name: kNotSaved occurs in exporttexts,
    // soundtexts and valuetable, each time with another text. It plays no part in the comparison
    // and only labels a failure.
    std::string_view name;
    // What the catalogue really holds. This is a view and owns nothing, so the constant must
    // outlive the table, and it must convert to a string_view in a constant expression because the
    // table is constexpr. A constant that no longer does so stops the build instead of failing the
    // test.
    std::string_view shown;
    // The literal typed in this file. All three members have the same type and are filled by
    // position, so a row written by hand with two of them swapped would still compile; PIN fixes
    // the order. The length is taken up to the first null character, so a text with a null inside
    // would be compared only as far as that.
    std::string_view expected;
};

// The # operator quotes its argument as it is written, and the adjacent literals join into one
// name: PIN(explorer, kX, R"(x = )") becomes { "explorer::kX", explorer::kX, R"(x = )" }. The
// first argument must therefore be a namespace name visible here, such as the aliases above.
// Commas inside a literal do not split the arguments, because a literal is a single token;
// neighbouring literals without a comma between them, as in the row of kDescription, count as one
// argument and are joined by the compiler.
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
    // Exploring the curve: the landmarks, a step, the summary.
    PIN(explorer, kZero, R"(Nullstelle)"),
    PIN(explorer, kMaximum, R"(Hochpunkt)"),
    PIN(explorer, kMinimum, R"(Tiefpunkt)"),
    PIN(explorer, kYAxis, R"(y-Achse)"),
    PIN(explorer, kUndefinedStart, R"(Beginn nicht definiert)"),
    PIN(explorer, kUndefinedEnd, R"(Ende nicht definiert)"),
    PIN(explorer, kLeaves, R"(verlässt das Bild)"),
    PIN(explorer, kEnters, R"(kommt ins Bild)"),
    PIN(explorer, kX, R"(x = )"),
    PIN(explorer, kY, R"(y = )"),
    PIN(explorer, kPartSeparator, R"(, )"),
    PIN(explorer, kUndefined, R"(nicht definiert)"),
    PIN(explorer, kAbove, R"(oberhalb des Bildes)"),
    PIN(explorer, kBelow, R"(unterhalb des Bildes)"),
    PIN(explorer, kZeroAt, R"( bei x = )"),
    PIN(explorer, kCurve, R"(Kurve )"),
    PIN(explorer, kWindowX, R"( im Fenster x von )"),
    PIN(explorer, kWindowY, R"(, y von )"),
    PIN(explorer, kTo, R"( bis )"),
    PIN(explorer, kColon, R"(: )"),
    PIN(explorer, kEnd, R"(.)"),
    PIN(explorer, kNoZero, R"(keine Nullstelle)"),
    PIN(explorer, kZeros, R"(Nullstellen)"),
    PIN(explorer, kNoMaximum, R"(kein Hochpunkt)"),
    PIN(explorer, kMaxima, R"(Hochpunkte)"),
    PIN(explorer, kNoMinimum, R"(kein Tiefpunkt)"),
    PIN(explorer, kMinima, R"(Tiefpunkte)"),
    PIN(explorer, kNowhereDefined, R"(nirgends definiert)"),
    PIN(explorer, kAllAbove, R"(ganz oberhalb des Bildes)"),
    PIN(explorer, kAllBelow, R"(ganz unterhalb des Bildes)"),
    PIN(explorer, kAllOutside, R"(ganz außerhalb des Bildes)"),
    PIN(explorer, kOnXAxis, R"(liegt auf der x-Achse)"),
    PIN(explorer, kLevel, R"(waagerecht bei y = )"),
    PIN(explorer, kPartlyUndefined, R"(teilweise nicht definiert)"),
    // Saving the graph as a vector drawing, the bounds beside it.
    PIN(exporttexts, kSvgFilter, R"(SVG-Grafik (*.svg))"),
    PIN(exporttexts, kBoundsOption, R"(A&chsengrenzen angeben)"),
    PIN(exporttexts, kTooManyShapes,
        R"(Die Zeichnung ist zu umfangreich für eine Vektorgrafik. Als PNG-Bild lässt sie sich speichern.)"),
    // The sound of the curve and its WAV file.
    PIN(soundtexts, kNoLibrary,
        R"(Kein Ton: Die Tonausgabe (libpulse-simple) ist nicht installiert.)"),
    PIN(soundtexts, kNoServer, R"(Kein Ton: Der Tondienst des Rechners antwortet nicht.)"),
    PIN(soundtexts, kServerGone,
        R"(Kein Ton mehr: Der Tondienst des Rechners antwortet nicht mehr.)"),
    PIN(soundtexts, kServerSays, R"(Meldung des Tondienstes: %1)"),
    PIN(soundtexts, kStreamName, R"(Kurve als Ton)"),
    PIN(soundtexts, kSaveTitle, R"(Ton als WAV speichern)"),
    PIN(soundtexts, kDefaultFileName, R"(Kurvato-Ton.wav)"),
    PIN(soundtexts, kWavFilter, R"(WAV-Klang (*.wav))"),
    PIN(soundtexts, kNotSaved, R"(Der Ton wurde nicht gespeichert.)"),
    // What the program itself writes: the command line, the session.
    PIN(desktop, kLine, "kurvato: %1\n"),
    PIN(desktop, kDescription,
        "Kurvato zeichnet Graphen von Schulfunktionen: ganzrationale Funktionen bis zum\n5. und 7. "
        "Grad, Sinus, Cosinus und Wurzel. Ohne Optionen öffnet es sein Fenster."),
    PIN(desktop, kHelpOption, R"(Zeigt Hilfe zu den Kommandozeilenoptionen an.)"),
    PIN(desktop, kVersionOption, R"(Zeigt Versionsinformationen an.)"),
    PIN(desktop, kScaleOption,
        R"(Zeigt das ganze Programm N-mal so groß, scharf, etwa für einen Beamer (N = 1 bis 4).)"),
    PIN(desktop, kVersionLine, "kurvato %1\n"),
    PIN(desktop, kSeeHelp, R"(„kurvato --help“ zeigt die möglichen Optionen.)"),
    PIN(desktop, kUnknownOption, R"(Unbekannte Option „%1“.)"),
    PIN(desktop, kMissingValue, R"(Nach „%1“ fehlt der Wert.)"),
    PIN(desktop, kUnexpectedValue, R"(„%1“ nimmt keinen Wert an.)"),
    PIN(desktop, kUnexpectedArgument,
        R"(Unerwartetes Argument „%1“: Kurvato öffnet keine Dateien.)"),
    PIN(desktop, kWrongScale, R"(--scale braucht eine ganze Zahl von %1 bis %2, nicht „%3“.)"),
    PIN(desktop, kNotWritten, R"(Die Ausgabe ließ sich nicht schreiben.)"),
    PIN(desktop, kNoSession,
        R"(Kurvato braucht eine grafische Sitzung (X11 oder Wayland), aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.)"),
    PIN(desktop, kNoConnection,
        R"(Keine Verbindung zur grafischen Sitzung%1. Läuft sie, und darf Kurvato sie benutzen?)"),
    PIN(desktop, kDisplayName, R"( (Anzeige „%1“))"),
    PIN(desktop, kUnknownPlatform,
        R"(QT_QPA_PLATFORM nennt die Qt-Plattform „%1“, die es hier nicht gibt; vorhanden sind: %2.)"),
    PIN(desktop, kNoWaylandPlatform,
        R"(Für die Wayland-Sitzung%1 fehlt Qts Wayland-Plattform; sie kommt mit dem Paket qt6-wayland.)"),
    PIN(desktop, kConnectionLost, R"(Die Verbindung zur grafischen Sitzung ist abgebrochen.)"),
    PIN(desktop, kNoScreen, R"(Die grafische Sitzung hat keinen Bildschirm für Kurvatos Fenster.)"),
    PIN(desktop, kShallowScreen,
        R"(Der Bildschirm zeigt nur %1 Bit Farbtiefe; Kurvato braucht mindestens %2 Bit.)"),
    PIN(desktop, kRuntimeFolderUnset,
        R"(XDG_RUNTIME_DIR ist nicht gesetzt; Laufzeitdateien kommen nach „%1“.)"),
    PIN(desktop, kRuntimeFolderRights,
        R"(Der Ordner für Laufzeitdateien „%1“ (XDG_RUNTIME_DIR) hat die Rechte %2 statt %3; Kurvato legt dort nichts ab.)"),
    PIN(desktop, kRuntimeFolderOwner,
        R"(Der Ordner für Laufzeitdateien „%1“ (XDG_RUNTIME_DIR) gehört nicht dem Benutzer, der Kurvato startet (Nummer %2); Kurvato legt dort nichts ab.)"),
    PIN(desktop, kRuntimeFolderNoFolder,
        R"(„%1“ (XDG_RUNTIME_DIR) ist kein Ordner; Kurvato legt dort keine Laufzeitdateien ab.)"),
    PIN(desktop, kRuntimeFolderNotMade,
        R"(Der Ordner für Laufzeitdateien „%1“ (XDG_RUNTIME_DIR) lässt sich nicht anlegen; Kurvato legt keine Laufzeitdateien ab.)"),
    // Files written safely: what refused, and why.
    PIN(exporttexts, kNotRegular,
        R"(Das Ziel ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; es bleibt, wie es ist.)"),
    PIN(exporttexts, kCannotReplace,
        R"(Die vorhandene Datei ließ sich nicht durch die neue ersetzen.)"),
    PIN(exporttexts, kOthersFile,
        R"(Die vorhandene Datei gehört einem anderen Benutzer, und dieser Ordner lässt nur ihren Besitzer sie ersetzen. Bitte einen anderen Namen oder einen anderen Ordner wählen.)"),
    PIN(exporttexts, kFolderLine, R"(Ordner: %1)"),
    PIN(exporttexts, kCauseNoPermission, R"(Grund: Dafür fehlt die Berechtigung.)"),
    PIN(exporttexts, kCauseNotPermitted, R"(Grund: Das System erlaubt diesen Vorgang nicht.)"),
    PIN(exporttexts, kCauseReadOnlyDisk,
        R"(Grund: Der Datenträger ist nur zum Lesen eingebunden.)"),
    PIN(exporttexts, kCauseDiskFull, R"(Grund: Der Datenträger ist voll.)"),
    PIN(exporttexts, kCauseQuota,
        R"(Grund: Der zugeteilte Platz auf dem Datenträger ist aufgebraucht.)"),
    PIN(exporttexts, kCauseNoFolder, R"(Grund: Den Ordner gibt es nicht.)"),
    PIN(exporttexts, kCauseNameTooLong, R"(Grund: Der Name ist für dieses Dateisystem zu lang.)"),
    PIN(exporttexts, kCauseNotRegular, R"(Grund: Das ist keine gewöhnliche Datei.)"),

    PIN(exploring, kExplore, R"(Grafik &erkunden)"),
    PIN(exploring, kSaveSound, R"(&Ton als WAV speichern …)"),
    PIN(exploring, kKeyHint, R"(Strg+Umschalt+E: Grafik erkunden)"),
    PIN(exploring, kListName, R"(Grafik)"),
    PIN(exploring, kNoCurve, R"(Keine Kurve zu erkunden: Es ist noch keine Kurve gezeichnet.)"),
    PIN(exploring, kCurveGone, R"(Erkunden beendet: Die Zeichnung zeigt keine Kurve mehr.)"),
    PIN(exploring, kLeft, R"(Erkunden beendet.)"),
    PIN(exploring, kNoSound, R"(%1 Erkunden geht ohne Ton weiter.)"),
    PIN(exploring, kSweepLength, R"(Durchlauf in %1 Sekunden.)"),
    // The value table.
    PIN(valuetable, kTitle, R"(Wertetabelle)"),
    PIN(valuetable, kCommand, R"(&Wertetabelle …)"),
    PIN(valuetable, kX, R"(x)"),
    PIN(valuetable, kY, R"(y)"),
    PIN(valuetable, kUndefined, R"(nicht definiert)"),
    PIN(valuetable, kStepLabel, R"(&Schrittweite:)"),
    PIN(valuetable, kCopy, R"(&Kopieren)"),
    PIN(valuetable, kSaveCsv, R"(Als &CSV speichern …)"),
    PIN(valuetable, kTableName, R"(Werte der Kurve)"),
    PIN(valuetable, kShows, R"(f(x) = %1 für x von %2 bis %3)"),
    PIN(valuetable, kNoCurve, R"(Es ist keine Kurve gezeichnet.)"),
    PIN(valuetable, kStepUnreadable,
        R"(Die Schrittweite ist keine Zahl. Bitte eine Zahl größer als 0 eingeben.)"),
    PIN(valuetable, kStepNotPositive, R"(Die Schrittweite muss größer als 0 sein.)"),
    PIN(valuetable, kStepBeyondRange,
        R"(Die Schrittweite ist größer als die größte Zahl, mit der Kurvato rechnet (etwa %1). Bitte eine kleinere Zahl eingeben.)"),
    PIN(valuetable, kStepBelowRange,
        R"(Die Schrittweite ist kleiner als die kleinste Zahl, mit der Kurvato rechnet (etwa %1). Bitte eine größere Zahl eingeben.)"),
    PIN(valuetable, kStepTooSmall,
        R"(Bei dieser Schrittweite hätte die Tabelle mehr als %1 Zeilen. Bitte eine Schrittweite von mindestens %2 wählen.)"),
    PIN(valuetable, kSaveTitle, R"(Wertetabelle als CSV speichern)"),
    PIN(valuetable, kDefaultFileName, R"(Kurvato-Wertetabelle.csv)"),
    PIN(valuetable, kCsvFilter, R"(CSV-Datei (*.csv))"),
    PIN(valuetable, kNotSaved, R"(Die Wertetabelle wurde nicht gespeichert.)"),
};

#undef PIN

// One test covers the whole table, so a run shows a single pass or failure, and the row names in
// the messages say which texts are concerned.
TEST(PinnedTexts, EveryTextReadsAsTheUserMustSeeIt) {
    // The names bind by position to the members of PinnedText, not by their spelling. Reordering
    // the struct without changing this line would compile, since all members are string views, but
    // would compare or label the wrong ones.
    for (const auto& [name, shown, expected] : kPinnedTexts) {
        // Compares length and then bytes, with no trimming or folding: "Kurve" without its final
        // blank has 5 characters against 6 and fails. Characters that look alike on screen differ
        // as well, such as three dots and the single character "…", or a plain and a no-break
        // space. EXPECT lets the loop go on after a mismatch, so one run lists all the rows that
        // differ, each with both texts.
        EXPECT_EQ(shown, expected) << name;
    }
}

}  // namespace
