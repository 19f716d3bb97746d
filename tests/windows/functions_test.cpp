// SPDX-License-Identifier: GPL-3.0-or-later
// The sine, cosine and root dialog and the sine-plus-cosine dialog: their
// layout, where each command reads its parameters, what a failure leaves on
// the surface, the curves they draw, and what closing and reopening keeps.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Unit1.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "dialogpictures.h"
#include "plot/extended.h"
#include "plot/messages.h"
#include "toolkit/text.h"
#include "windowset.h"

namespace {

using dialogtest::axesOf;
using dialogtest::Bounds;
using dialogtest::curveOf;
using dialogtest::differingFromShown;
using dialogtest::localNumber;
using dialogtest::Picture;
using dialogtest::shownPicture;
using plot::Ext;
using windowtest::showActive;

using windowtest::kInvalidBounds;
using windowtest::kInvalidFunction;
using windowtest::lafunktion;
using windowtest::LayoutRow;
using windowtest::Sizing;
using windowtest::utf8;

// ---------------------------------------------------------------------------
// Layout

const LayoutRow kSineCosineRootControls[] = {
    {"GroupBox1", nullptr, {8, 10, 185, 90}, "Sinus/Cosinus", "Sinus/Cosinus"},
    {"Label1", "GroupBox1", {95, 20, 10, 13}, "A:", "A:", Sizing::ToText},
    {"Label2", "GroupBox1", {95, 50, 9, 13}, "b:", "b:", Sizing::ToText},
    {"Button1", "GroupBox1", {10, 20, 75, 25}, "&Sinus", "Sinus"},
    {"Button2", "GroupBox1", {10, 50, 75, 25}, "&Cosinus", "Cosinus"},
    {"Edit1", "GroupBox1", {115, 20, 50, 21}, "1", "Amplitude A"},
    {"Edit2", "GroupBox1", {115, 50, 50, 21}, "1", "Faktor b"},
    {"GroupBox2", nullptr, {10, 110, 185, 75}, "Wurzelfunktionen", "Wurzelfunktionen"},
    {"Label3",
     "GroupBox2",
     {10, 20, 92, 13},
     "Wurzel aus a*x    a:",
     "Wurzel aus a*x    a:",
     Sizing::ToText},
    {"Edit3", "GroupBox2", {115, 16, 50, 21}, "1", "Faktor a"},
    {"Button3", "GroupBox2", {10, 40, 75, 25}, "&Berechnen", "Berechnen"},
};

// Amplitudes stand in the column at x = 70 and factors at x = 130, with the sine row at y = 40 and
// the cosine row at y = 80. The label numbers do not follow that order: Label4 and Label3 head the
// columns, Label1 and Label2 name the rows. The two texts of a row differ where the first carries
// a mnemonic or is only the value 1, as with "&Berechnen" and "Berechnen".
const LayoutRow kSumControls[] = {
    {"Label4", nullptr, {70, 15, 10, 13}, "A:", "A:", Sizing::ToText},
    {"Label3", nullptr, {130, 15, 9, 13}, "b:", "b:", Sizing::ToText},
    {"Label1", nullptr, {10, 40, 29, 13}, "Sinus:", "Sinus:", Sizing::ToText},
    {"Edit1", nullptr, {70, 40, 50, 21}, "1", "Sinus: Amplitude A"},
    {"Edit2", nullptr, {130, 40, 50, 21}, "1", "Sinus: Faktor b"},
    {"Label2", nullptr, {10, 80, 40, 13}, "Cosinus:", "Cosinus:", Sizing::ToText},
    {"Edit3", nullptr, {70, 80, 50, 21}, "1", "Cosinus: Amplitude A"},
    {"Edit4", nullptr, {130, 80, 50, 21}, "1", "Cosinus: Faktor b"},
    {"Button1", nullptr, {10, 115, 75, 25}, "&Berechnen", "Berechnen"},
};

using FunctionDialogs = windowtest::WindowSetTest;

TEST_F(FunctionDialogs, SineCosineRootLayoutTable) {
    windowtest::expectLayout(*anderefunktionen, kSineCosineRootControls);
}

TEST_F(FunctionDialogs, SumLayoutTable) {
    windowtest::expectLayout(*anderefunktionen2, kSumControls);
}

// The blanks are built by count, so a literal whose spacing was collapsed by an editor cannot make
// this check pass. The label is sized to its text and therefore grows with it; the second check
// keeps its last column from running past the left edge of Edit3. With the table's numbers that is
// 10 + 92 - 1 = 101 against 115.
TEST_F(FunctionDialogs, RootCaptionKeepsItsFourBlanks) {
    EXPECT_EQ(anderefunktionen->Label3->text(), utf8("Wurzel aus a*x") + QString(4, u' ') + "a:");
    EXPECT_LE(anderefunktionen->Label3->geometry().right(), anderefunktionen->Edit3->x());
}

QWidget* focusedOf(const std::vector<QWidget*>& candidates) {
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* candidate : candidates) {
        if (candidate == focus) return candidate;
    }
    return focus;
}

// Walks the focus with Tab and checks one step more than there are controls, so the wrap back to
// the start is covered: with six controls, step 6 expects order[6 % 6], the first again. `order`
// must not be empty. The ASSERT leaves only this helper, so a calling test goes on to its next
// dialog after a failure.
void expectTabCycle(QWidget& dialog, const std::vector<QWidget*>& order) {
    ASSERT_TRUE(showActive(dialog));
    order.front()->setFocus();
    for (std::size_t i = 0; i <= order.size(); ++i) {
        EXPECT_EQ(focusedOf(order), order[i % order.size()]) << "step " << i;
        // The key goes to whatever really has the focus, not to the expected control, so the walk
        // follows the dialog's own chain even after a mismatch.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// The expected order is not the numeric order of the names: in the first dialog the two buttons
// come before their edits, while in the root group Edit3 comes before Button3.
TEST_F(FunctionDialogs, TabOrderRunsThroughEachGroupInTurn) {
    const Tanderefunktionen& d = *anderefunktionen;
    expectTabCycle(*anderefunktionen, {d.Button1, d.Button2, d.Edit1, d.Edit2, d.Edit3, d.Button3});
    const Tanderefunktionen2& s = *anderefunktionen2;
    expectTabCycle(*anderefunktionen2, {s.Edit1, s.Edit2, s.Edit3, s.Edit4, s.Button1});
}

// No button is the default and none cancels: Return in an edit draws nothing and
// Escape leaves the dialog open; Space on a focused button runs its command.
TEST_F(FunctionDialogs, ReturnAndEscapeDoNothingSpaceClicksTheFocusedButton) {
    // The members are plain function pointers, which lambdas without captures convert to. The
    // dialog globals are thus read when a row runs, not when the table is built.
    struct Row {
        const char* name;
        QWidget* (*dialog)();
        QLineEdit* (*edit)();
        QPushButton* (*button)();
    };
    const Row rows[] = {
        {"anderefunktionen", [] { return static_cast<QWidget*>(anderefunktionen); },
         [] { return anderefunktionen->Edit1; }, [] { return anderefunktionen->Button1; }},
        {"anderefunktionen2", [] { return static_cast<QWidget*>(anderefunktionen2); },
         [] { return anderefunktionen2->Edit1; }, [] { return anderefunktionen2->Button1; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget& dialog = *row.dialog();
        ASSERT_TRUE(showActive(dialog));
        row.edit()->setFocus();
        // The generation stands in for a pixel comparison: if it is unchanged after the keys, no
        // command has drawn, not even the same picture again.
        const auto before = MainProgram->surface().generation();
        QTest::keyClick(row.edit(), Qt::Key_Return);
        // Qt reports the main Return key and the keypad's Enter as different keys, so both are
        // pressed.
        QTest::keyClick(row.edit(), Qt::Key_Enter);
        QTest::keyClick(row.edit(), Qt::Key_Escape);
        EXPECT_EQ(MainProgram->surface().generation(), before);
        EXPECT_TRUE(dialog.isVisible());
        // The focus has to leave the edit first, because there a Space would only be typed as
        // text.
        row.button()->setFocus();
        QTest::keyClick(row.button(), Qt::Key_Space);
        // This shows only that the command touched the surface; which curve it draws is the
        // subject of CurvesOfTheCommands.
        EXPECT_NE(MainProgram->surface().generation(), before);
        dialog.close();
    }
}

// ---------------------------------------------------------------------------
// Commands

enum class Command { Sine, Cosine, Root, Sum };

// Labels for the failure traces only. The return after the switch serves a value outside the
// enumerators; the switch has no default, so compilers that warn about unhandled enumerators can
// point here when a command is added.
const char* nameOf(Command command) {
    switch (command) {
        case Command::Sine:
            return "sine";
        case Command::Cosine:
            return "cosine";
        case Command::Root:
            return "root";
        case Command::Sum:
            return "sum";
    }
    return "";
}

// Three commands share the first dialog, and the sum is Button1 of the second, so Button1 alone
// does not identify a command. A new enumerator needs a case here, since run() passes the result
// straight to the mouse click.
QPushButton* buttonOf(Command command) {
    switch (command) {
        case Command::Sine:
            return anderefunktionen->Button1;
        case Command::Cosine:
            return anderefunktionen->Button2;
        case Command::Root:
            return anderefunktionen->Button3;
        case Command::Sum:
            return anderefunktionen2->Button1;
    }
    return nullptr;
}

// The edits by the names of their parameters.
QLineEdit* editOf(const char* parameter) {
    // Copied into a std::string so that == compares the characters and not the addresses of the
    // literals. Case matters: "A" is the amplitude of the sine and cosine commands, "a" the factor
    // under the root. In the names for the sum, 1 marks the sine term and 2 the cosine term.
    const std::string p = parameter;
    if (p == "A") return anderefunktionen->Edit1;
    if (p == "b") return anderefunktionen->Edit2;
    if (p == "a") return anderefunktionen->Edit3;
    if (p == "A1") return anderefunktionen2->Edit1;
    if (p == "b1") return anderefunktionen2->Edit2;
    if (p == "A2") return anderefunktionen2->Edit3;
    if (p == "b2") return anderefunktionen2->Edit4;
    // The callers use the returned pointer at once, so a parameter name must be entered above
    // before a table may mention it.
    ADD_FAILURE() << "no parameter " << p;
    return nullptr;
}

// One edit to fill before a command runs. The name is looked up by editOf and the text goes
// through localNumber, so one table serves both decimal separators.
struct Setting {
    const char* parameter;
    const char* text;  // with a comma for the decimal separator
};

// Opens both dialogs for its tests and gives them a small vocabulary: set() fills edits, run()
// clicks a command's button, and drawEarlierPicture() leaves a state in which it can be seen
// whether a command reached `init`.
class FunctionCommands : public windowtest::WindowSetTest {
protected:
    void SetUp() override {
        // This override replaces the base fixture's set-up, so that has to be called explicitly,
        // and before the dialogs are used. A fatal failure in SetUp makes GoogleTest skip the test
        // body.
        WindowSetTest::SetUp();
        ASSERT_TRUE(showActive(*anderefunktionen));
        ASSERT_TRUE(showActive(*anderefunktionen2));
    }

    // Only the parameters listed are changed; the others keep the text they had, so a test that
    // loops over rows must reset them itself. "0,5" is entered as "0.5" where the windows read a
    // point.
    static void set(const std::vector<Setting>& settings) {
        for (const Setting& s : settings) editOf(s.parameter)->setText(localNumber(s.text));
    }

    // A real mouse click, which needs the dialog to be showing; that is why SetUp opens both. The
    // tests examine the surface and the message directly afterwards.
    static void run(Command command) { QTest::mouseClick(buttonOf(command), Qt::LeftButton); }

    // An earlier picture that no command of these dialogs draws: the default
    // axes with a line at y = 5, and the main window's Button2 disabled again.
    static Picture drawEarlierPicture() {
        // `init` takes the bounds from the main window's edits, so these must be acceptable when
        // this helper is called.
        MainProgram->init();
        MainProgram->plotkurve([](Ext) { return Ext(5); });
        // Must come after `init`, which enables Button2. Disabled here, the button shows later
        // whether a command has run `init` again.
        MainProgram->Button2->setEnabled(false);
        return shownPicture();
    }
};

// Sine and the sum read before `init`: an unreadable text stops them with the
// picture and Button2 as they were. Cosine and root read after it: the surface
// shows fresh axes and Button2 is enabled.
TEST_F(FunctionCommands, UnreadableParameterStopsTheCommandWhereItIsRead) {
    // The two states a stopped command can leave. The message is the same in both, so picture and
    // button together tell them apart.
    enum class Leaves { PictureAsItWas, AxesOnly };
    struct Row {
        Command command;
        const char* parameter;
        Leaves leaves;
    };
    // The nine rows cover the parameters of all four commands, two each for sine and cosine, one
    // for the root and four for the sum. A parameter whose reading moved to the other side of
    // `init` would therefore show up by name.
    const Row rows[] = {
        {Command::Sine, "A", Leaves::PictureAsItWas}, {Command::Sine, "b", Leaves::PictureAsItWas},
        {Command::Cosine, "A", Leaves::AxesOnly},     {Command::Cosine, "b", Leaves::AxesOnly},
        {Command::Root, "a", Leaves::AxesOnly},       {Command::Sum, "A1", Leaves::PictureAsItWas},
        {Command::Sum, "b1", Leaves::PictureAsItWas}, {Command::Sum, "A2", Leaves::PictureAsItWas},
        {Command::Sum, "b2", Leaves::PictureAsItWas},
    };
    // Letters, nothing at all, a sign without digits, a blank inside, a valid start with a letter
    // behind it, and a number with the wrong separator. The last is "0.5" where a comma is read
    // and "0,5" where a point is read, so it is unreadable in either setting.
    const QString unreadable[] = {utf8("abc"),  QString(),
                                  utf8("-"),    utf8("1 2"),
                                  utf8("1,5x"), utf8("0") + dialogtest::foreignSeparator() + "5"};
    for (const Row& row : rows) {
        for (const QString& text : unreadable) {
            SCOPED_TRACE(std::string(nameOf(row.command)) + " with " + row.parameter + " = '" +
                         text.toStdString() + "'");
            // Drawn anew for each text, because a command that reads after `init` has replaced the
            // picture and enabled Button2 in the pass before.
            const Picture earlier = drawEarlierPicture();
            MainProgram->Lafunktion->clear();
            QLineEdit* edit = editOf(row.parameter);
            // Saved and put back before the checks, so that just one parameter is unreadable at a
            // time and the next pass starts from readable texts.
            const QString good = edit->text();
            edit->setText(text);
            run(row.command);
            edit->setText(good);
            EXPECT_EQ(lafunktion(), kInvalidFunction);
            if (row.leaves == Leaves::PictureAsItWas) {
                // The lists of pixels are compared, not a mere yes or no, so a failure names the
                // places that differ.
                EXPECT_EQ(differingFromShown(earlier), plot::Pixels{});
                EXPECT_FALSE(MainProgram->Button2->isEnabled());
            } else {
                // `{}` stands for the default bounds of -10 to 10 on both axes, which must also be
                // those in the main window here. The line at y = 5 has to be gone.
                EXPECT_EQ(differingFromShown(axesOf({})), plot::Pixels{});
                EXPECT_TRUE(MainProgram->Button2->isEnabled());
            }
        }
    }
}

// With bounds that `init` rejects: a command that reads first never reaches
// `init`; one that reads after it replaces init's message with its own.
TEST_F(FunctionCommands, UnreadableParameterAfterRejectedBounds) {
    // `initRuns` is the expected value of two separate observations below: Button2 was enabled,
    // and the picture changed.
    struct Row {
        Command command;
        const char* parameter;
        bool initRuns;
    };
    const Row rows[] = {
        {Command::Sine, "b", false},
        {Command::Cosine, "b", true},
        {Command::Root, "a", true},
        {Command::Sum, "b2", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.command));
        // The row before left bounds that `init` rejects; the earlier picture needs good ones.
        dialogtest::setBounds({});
        drawEarlierPicture();
        const Picture earlier = shownPicture();
        // xmin = xmax = 5 leaves no width for the x axis, which `init` rejects. Setting the texts
        // does not draw, so `earlier` still matches the surface until the command runs.
        dialogtest::setBounds({"5", "5", "-10", "10"});
        MainProgram->Lafunktion->clear();
        editOf(row.parameter)->setText(utf8("abc"));
        run(row.command);
        // Sine and cosine share the edit for b, so "abc" left over from the first row would still
        // be there for the second.
        editOf(row.parameter)->setText(utf8("1"));
        EXPECT_EQ(lafunktion(), kInvalidFunction);
        // Button2 is enabled by `init` even when it rejects the bounds, so it shows that `init`
        // was entered, not that it succeeded.
        EXPECT_EQ(MainProgram->Button2->isEnabled(), row.initRuns);
        // For the rows that reach `init` this asks only that the picture changed; what a rejected
        // `init` leaves on the surface is not pinned down here.
        EXPECT_EQ(differingFromShown(earlier).empty(), !row.initRuns);
    }
}

// After a rejected `init` the commands carry on with their parameters at the default texts. The
// bounds message must be the one left at the end: kInvalidFunction would mean that reading or
// sampling had failed afterwards.
TEST_F(FunctionCommands, RejectedBoundsAreReportedAndTheCommandGoesOn) {
    for (const Command command : {Command::Sine, Command::Cosine, Command::Root, Command::Sum}) {
        SCOPED_TRACE(nameOf(command));
        dialogtest::setBounds({"5", "5", "-10", "10"});
        // Reset in each pass, since the command before has enabled the button.
        MainProgram->Button2->setEnabled(false);
        MainProgram->Lafunktion->clear();
        run(command);
        EXPECT_EQ(lafunktion(), kInvalidBounds);
        EXPECT_TRUE(MainProgram->Button2->isEnabled());
    }
}

using Function = std::function<Ext(Ext)>;

// Turns an integer literal into an Ext, so that `return constant(0)` gives the lambdas in the
// table the return type Ext instead of int.
Ext constant(Ext value) {
    return value;
}

// What the commands draw, against curves computed here from the parameters.
// A null function: the command fails while sampling, leaving the axes only.
TEST_F(FunctionCommands, CurvesOfTheCommands) {
    // 0.5 and 1.5 are exact in binary, so the expected curves carry no rounding error of their own
    // from these constants.
    const Ext half = Ext::fromRaw(0.5L);
    const Ext oneAndAHalf = Ext::fromRaw(1.5L);
    struct Row {
        const char* name;
        Command command;
        // Parameters not named here stand at 1. Of the bounds, `{}` takes all four defaults, and
        // {"-10", "0"} sets only the x range and keeps y from -10 to 10.
        std::vector<Setting> settings;
        Bounds bounds;
        Function f;
    };
    // The rows fix the edges as well as the formulas. With a = -1 the root at x = -4 would be the
    // root of 4, yet 0 is expected: the sign of x decides, not that of a * x. At x = 4 the product
    // is -4 and the command fails. b = 1E20 gives 1E20 at x = 1, beyond 2^63 (about 9.2E18), where
    // sine and cosine give 0; at x = 0 the cosine is still 1, hence the spike. 1E4932 itself fits
    // the extended range, but ten times it does not.
    const std::vector<Row> rows = {
        {"sine with the default texts", Command::Sine, {}, {}, [](Ext x) { return plot::sin(x); }},
        {"sine 3 * sin(0,5 x)",
         Command::Sine,
         {{"A", "3"}, {"b", "0,5"}},
         {},
         [=](Ext x) { return Ext(3) * plot::sin(half * x); }},
        {"sine with A = 0: the x axis",
         Command::Sine,
         {{"A", "0"}},
         {},
         [](Ext) { return constant(0); }},
        {"sine with b = 1E20: every argument beyond 2^63 gives 0",
         Command::Sine,
         {{"b", "1E20"}},
         {},
         [](Ext) { return constant(0); }},
        {"cosine with the default texts",
         Command::Cosine,
         {},
         {},
         [](Ext x) { return plot::cos(x); }},
        {"cosine -1,5 * cos(2 x)",
         Command::Cosine,
         {{"A", "-1,5"}, {"b", "2"}},
         {},
         [=](Ext x) { return -oneAndAHalf * plot::cos(Ext(2) * x); }},
        {"cosine with A = 2, b = 0: a line at y = 2",
         Command::Cosine,
         {{"A", "2"}, {"b", "0"}},
         {},
         [](Ext) { return constant(2); }},
        {"cosine with b = 1E20: one spike at x = 0",
         Command::Cosine,
         {{"b", "1E20"}},
         {},
         [](Ext x) { return x == Ext(0) ? Ext(1) : Ext(0); }},
        {"root with the default text",
         Command::Root,
         {},
         {},
         [](Ext x) { return x >= Ext(0) ? plot::sqrt(x) : Ext(0); }},
        {"root of 4 x",
         Command::Root,
         {{"a", "4"}},
         {},
         [](Ext x) { return x >= Ext(0) ? plot::sqrt(Ext(4) * x) : Ext(0); }},
        {"root of -x on x up to 0: the x axis",
         Command::Root,
         {{"a", "-1"}},
         {"-10", "0"},
         [](Ext) { return constant(0); }},
        {"root of -x with samples right of 0 fails", Command::Root, {{"a", "-1"}}, {}, nullptr},
        {"sine with a row beyond 64 bits fails", Command::Sine, {{"A", "1E30"}}, {}, nullptr},
        {"sum with the default texts",
         Command::Sum,
         {},
         {},
         [](Ext x) { return plot::sin(x) + plot::cos(x); }},
        {"sum 2 sin(0,5 x) - 1,5 cos(3 x)",
         Command::Sum,
         {{"A1", "2"}, {"b1", "0,5"}, {"A2", "-1,5"}, {"b2", "3"}},
         {},
         [=](Ext x) {
             // The minus belongs to the amplitude, as in the text "-1,5", and the terms are added.
             // At x = 0 this gives 2 * 0 + (-1.5) * 1 = -1.5.
             return Ext(2) * plot::sin(half * x) + -oneAndAHalf * plot::cos(Ext(3) * x);
         }},
        {"sum with b1 = b2 = 0, A1 = 3, A2 = 2: a line at y = 2",
         Command::Sum,
         {{"A1", "3"}, {"b1", "0"}, {"A2", "2"}, {"b2", "0"}},
         {},
         [](Ext) { return constant(2); }},
        {"sum with A1 = 0 and b2 = 1E20: one spike at x = 0",
         Command::Sum,
         {{"A1", "0"}, {"b2", "1E20"}},
         {},
         [](Ext x) { return x == Ext(0) ? Ext(1) : Ext(0); }},
        {"sum with b1 * x beyond the extended range fails",
         Command::Sum,
         {{"b1", "1E4932"}},
         {},
         nullptr},
    };
    // A text no command writes. With an empty label, a command that cleared the message could not
    // be told from one that left it alone.
    const QString untouched = utf8("bleibt");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All seven go back to 1 because a row names only what it changes. Otherwise b = 1E20 from
        // the fourth row would turn the following cosine with default texts into a single spike.
        for (const char* p : {"A", "b", "a", "A1", "b1", "A2", "b2"}) editOf(p)->setText("1");
        set(row.settings);
        dialogtest::setBounds(row.bounds);
        MainProgram->Button2->setEnabled(false);
        MainProgram->Lafunktion->setText(untouched);
        run(row.command);
        // Holds for the failing rows too: their parameters are readable, so the failure comes only
        // after `init` has run.
        EXPECT_TRUE(MainProgram->Button2->isEnabled());
        if (row.f) {
            EXPECT_EQ(lafunktion(), untouched);
            // The expected picture is made by the same plotting engine, so this checks the
            // command's formula, parameters and bounds, and not how the engine joins the samples.
            EXPECT_EQ(differingFromShown(curveOf(row.bounds, row.f)), plot::Pixels{});
        } else {
            EXPECT_EQ(lafunktion(), kInvalidFunction);
            // No part of a curve may remain. For the root of -x the samples left of 0 can be
            // computed, and still only the axes are shown.
            EXPECT_EQ(differingFromShown(axesOf(row.bounds)), plot::Pixels{});
        }
    }
}

// A zero amplitude of one term leaves exactly the picture of the other dialog's
// command with the other term's parameters.
TEST_F(FunctionCommands, SumWithOneTermZeroIsTheSingleCommand) {
    // `sineRemains` chooses which term keeps its amplitude and, with that, which single command
    // has to match. The same pairs run once for each term.
    struct Row {
        const char* amplitude;
        const char* factor;
        bool sineRemains;
    };
    const Row rows[] = {
        {"1", "1", true},  {"2,5", "0,3", true},  {"-4", "7", true},
        {"1", "1", false}, {"2,5", "0,3", false}, {"-4", "7", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.sineRemains ? "A2 = 0, " : "A1 = 0, ") + row.amplitude +
                     " and " + row.factor);
        // The silenced term keeps the factor 1, so it contributes 0 * cos(x) or 0 * sin(x), a
        // plain zero that cannot fail. The first branch compares, for example, 2.5 * sin(0.3 x) +
        // 0 with the sine command alone.
        if (row.sineRemains) {
            set({{"A1", row.amplitude}, {"b1", row.factor}, {"A2", "0"}, {"b2", "1"}});
        } else {
            set({{"A1", "0"}, {"b1", "1"}, {"A2", row.amplitude}, {"b2", row.factor}});
        }
        set({{"A", row.amplitude}, {"b", row.factor}});
        run(Command::Sum);
        // A copy has to be taken here, because the next command draws on the same surface.
        const Picture sum = shownPicture();
        run(row.sineRemains ? Command::Sine : Command::Cosine);
        EXPECT_EQ(dialogtest::differingPixels(sum, shownPicture()), plot::Pixels{});
        EXPECT_TRUE(lafunktion().isEmpty());
    }
}

TEST_F(FunctionCommands, SuccessfulCommandKeepsAnEarlierMessage) {
    for (const Command command : {Command::Sine, Command::Cosine, Command::Root, Command::Sum}) {
        SCOPED_TRACE(nameOf(command));
        MainProgram->Lafunktion->clear();
        anderefunktionen->Edit1->setText("abc");
        // The message is put there by a command that really fails, not by setting the label.
        run(Command::Sine);
        // Without this the pass for Sine would fail again on "abc" instead of succeeding.
        anderefunktionen->Edit1->setText("1");
        ASSERT_EQ(lafunktion(), kInvalidFunction);
        run(command);
        EXPECT_EQ(lafunktion(), kInvalidFunction);
        // The message alone proves nothing, since a failing command would write the same text.
        // Only a picture with more than the axes shows that the command succeeded.
        EXPECT_NE(differingFromShown(axesOf({})), plot::Pixels{}) << "no curve drawn";
    }
}

// SetUp has opened the dialogs, so they are closed first. click() triggers a button without a
// visible window, which the mouse click in run() cannot do.
TEST_F(FunctionCommands, CommandsRunFromTheProgramWhileTheDialogsAreHidden) {
    anderefunktionen->close();
    anderefunktionen2->close();
    anderefunktionen->Button1->click();
    EXPECT_EQ(differingFromShown(curveOf({}, [](Ext x) { return plot::sin(x); })), plot::Pixels{});
    anderefunktionen2->Button1->click();
    EXPECT_EQ(differingFromShown(curveOf({}, [](Ext x) { return plot::sin(x) + plot::cos(x); })),
              plot::Pixels{});
}

// ---------------------------------------------------------------------------
// Closing and reopening

TEST_F(FunctionDialogs, ClosedDialogsKeepTheirTextsAndPlace) {
    // `menuItem` is a pointer to a member of the main window, so a row can name the action that
    // opens its dialog. `edits` lists the fields in a fixed order, used both for typing and for
    // reading back.
    struct Row {
        const char* name;
        QWidget* (*dialog)();
        QAction* TMainProgram::*menuItem;
        std::vector<QLineEdit*> (*edits)();
    };
    const Row rows[] = {
        {"anderefunktionen", [] { return static_cast<QWidget*>(anderefunktionen); },
         &TMainProgram::AndereFunktionenplotten1,
         [] {
             const Tanderefunktionen& d = *anderefunktionen;
             return std::vector<QLineEdit*>{d.Edit1, d.Edit2, d.Edit3};
         }},
        {"anderefunktionen2", [] { return static_cast<QWidget*>(anderefunktionen2); },
         &TMainProgram::SinusCosinusaddieren1,
         [] {
             const Tanderefunktionen2& d = *anderefunktionen2;
             return std::vector<QLineEdit*>{d.Edit1, d.Edit2, d.Edit3, d.Edit4};
         }},
        {"anderepolynome", [] { return static_cast<QWidget*>(anderepolynome); },
         &TMainProgram::AnderePolynomeplotten1,
         [] {
             const Tanderepolynome& d = *anderepolynome;
             return std::vector<QLineEdit*>{d.Edit1, d.Edit2, d.Edit3, d.Edit4,
                                            d.Edit5, d.Edit6, d.Edit7, d.Edit8};
         }},
    };
    // The dialogs are opened through the main window's menu actions, as a user would, so that
    // window is shown first.
    ASSERT_TRUE(showActive(*MainProgram));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget& dialog = *row.dialog();
        (MainProgram->*row.menuItem)->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Away from where the dialog opened, so a reopening that placed it afresh would be
        // noticed.
        const QPoint moved = dialog.pos() + QPoint(31, -17);
        dialog.move(moved);
        QStringList typed;
        for (QLineEdit* edit : row.edits()) {
            edit->setFocus();
            // Typing then replaces the old text instead of adding to it.
            edit->selectAll();
            // The number is the count of texts typed so far, giving x0, x1, x2 and so on.
            // Different texts reveal fields that were swapped, and as none is a number, they also
            // show that closing does not reject or reset unreadable input.
            const QString text = utf8("x") + QString::number(typed.size());
            QTest::keyClicks(edit, text);
            typed << text;
        }
        dialog.close();
        ASSERT_FALSE(dialog.isVisible());
        (MainProgram->*row.menuItem)->trigger();
        // The position is compared only once the window is active again, since a window system may
        // place it after the call to show it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.pos(), moved);
        QStringList shown;
        for (const QLineEdit* edit : row.edits()) shown << edit->text();
        EXPECT_EQ(shown, typed);
        dialog.close();
    }
}

}  // namespace
