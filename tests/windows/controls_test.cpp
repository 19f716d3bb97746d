// SPDX-License-Identifier: GPL-3.0-or-later
// What every window's controls share: Enter on a focused button, edits that
// take any paste whole up to its first line break, and the program's names on
// every window and control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "dialogpictures.h"
#include "toolkit/lineedit.h"
#include "windowset.h"

namespace {

using windowtest::showActive;
using Controls = windowtest::WindowSetTest;

// The list is put together on each call from the global window pointers, so it must be called
// after the fixture has made the windows. A new window has to be added here to be covered by the
// count of edits.
std::vector<QWidget*> allWindows() {
    return {MainProgram,       AboutBox,       Hilfe,   anderefunktionen,
            anderefunktionen2, anderepolynome, optionen};
}

// Enter on a focused button that is neither default nor cancel presses it, in
// every window; Enter in an edit of the same window presses nothing. (The modal
// options dialog has its own test.)
TEST_F(Controls, EnterPressesTheFocusedButtonAndNothingInAnEdit) {
    struct Row {
        const char* name;
        QWidget* window;
        QPushButton* button;
        QWidget* edit;
    };
    // A disabled button takes neither the focus nor a key press, so its row below could not work
    // without this.
    MainProgram->Button2->setEnabled(true);
    const Row rows[] = {
        {"Berechnen", MainProgram, MainProgram->Button1, MainProgram->edxmin},
        {"Hilfspunkte einblenden", MainProgram, MainProgram->Button2, MainProgram->spx4->editor()},
        {"Sinus", anderefunktionen, anderefunktionen->Button1, anderefunktionen->Edit1},
        {"Cosinus", anderefunktionen, anderefunktionen->Button2, anderefunktionen->Edit2},
        {"Wurzel", anderefunktionen, anderefunktionen->Button3, anderefunktionen->Edit3},
        {"Summe", anderefunktionen2, anderefunktionen2->Button1, anderefunktionen2->Edit4},
        {"Polynom", anderepolynome, anderepolynome->Button1, anderepolynome->Edit8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(showActive(*row.window));
        // A default button would be pressed by Enter from elsewhere in its dialog, and the row
        // would then prove nothing about the focus.
        EXPECT_FALSE(row.button->isDefault());
        // All push buttons of the window are watched, since Enter in an edit could press another
        // one than the row's. The spies are held by pointer because a QSignalSpy can be neither
        // copied nor moved into the vector.
        std::vector<std::unique_ptr<QSignalSpy>> anyButton;
        const QList<QPushButton*> buttons = row.window->findChildren<QPushButton*>();
        for (QPushButton* button : buttons)
            anyButton.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));

        row.edit->setFocus();
        QTest::keyClick(row.edit, Qt::Key_Return);
        // Return and the Enter of the keypad are two different keys in Qt, so both are tried, here
        // and on the button.
        QTest::keyClick(row.edit, Qt::Key_Enter, Qt::KeypadModifier);
        for (const auto& spy : anyButton) EXPECT_EQ(spy->count(), 0) << "Enter in an edit";

        // A fresh spy for the row's own button. Its count adds up over both keys, hence 1 after
        // Return and 2 after the keypad's Enter.
        QSignalSpy clicked(row.button, &QPushButton::clicked);
        row.button->setFocus();
        ASSERT_TRUE(row.button->hasFocus());
        QTest::keyClick(row.button, Qt::Key_Return);
        EXPECT_EQ(clicked.count(), 1) << "Return";
        QTest::keyClick(row.button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicked.count(), 2) << "keypad Enter";
    }
}

TEST_F(Controls, EveryEditOfEveryWindowTakesAnyPasteAndAnyLength) {
    int edits = 0;
    for (QWidget* window : allWindows()) {
        const QList<QLineEdit*> found = window->findChildren<QLineEdit*>();
        for (QLineEdit* edit : found) {
            SCOPED_TRACE((window->objectName() + " " + edit->objectName()).toStdString());
            EXPECT_NE(qobject_cast<toolkit::LineEdit*>(edit), nullptr);
            // A plain QLineEdit stops at 32767 characters and would cut a longer paste.
            EXPECT_EQ(edit->maxLength(), std::numeric_limits<int>::max());
            ++edits;
        }
    }
    // By window: the main window has 4 bound fields and 6 spin edits, then come 3, 4 and 8 edits
    // in the function dialogs and 1 in the options. The total of 26 also keeps the loop from
    // passing because it found no edits.
    EXPECT_EQ(edits, 4 + 6 + 3 + 4 + 8 + 1);
}

// Pastes by the real key, so the text takes the control's own paste path, which setText() would go
// round. Selecting all first makes the paste replace the old content. The edit's window should be
// active, or the focus does not reach it.
void pasteOver(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

// "1", 40000 blanks and "x" is no number: nothing of it may be cut away.
TEST_F(Controls, ALongPasteArrivesWhole) {
    ASSERT_TRUE(showActive(*anderefunktionen));
    // The text has 40002 characters. Cut at 32767 it would lose its "x" and be left as a 1 with
    // blanks, which could pass for a number; the message below shows that the end arrived.
    pasteOver(*anderefunktionen->Edit1,
              QStringLiteral("1") + QString(40000, u' ') + QStringLiteral("x"));
    QTest::mouseClick(anderefunktionen->Button1, Qt::LeftButton);
    EXPECT_EQ(MainProgram->Lafunktion->text(), QString::fromUtf8(plot::messages::kInvalidFunction));
}

// A number copied from a spreadsheet cell comes with its line break.
TEST_F(Controls, APastedCellIsReadWithoutItsLineBreak) {
    ASSERT_TRUE(showActive(*anderepolynome));
    pasteOver(*anderepolynome->Edit2, dialogtest::localNumber("1,5\r\n"));
    // The scroll bar counts in tenths, so 1.5 in the edit puts it at 15.
    EXPECT_EQ(anderepolynome->ScrollBar2->value(), 15);
    EXPECT_EQ(anderepolynome->Edit2->text(), dialogtest::localNumber("1,5"));
    // The paste moved the bar but drew nothing, so the function's label is still empty.
    EXPECT_TRUE(windowtest::lafunktion().isEmpty());

    ASSERT_TRUE(showActive(*MainProgram));
    // Unlike the polynomial's edit, the spin edit draws as soon as its text changes: the pasted 3
    // turns up at once as the coefficient of x^2.
    pasteOver(*MainProgram->spx2->editor(), QStringLiteral("3\n"));
    EXPECT_EQ(MainProgram->spx2->text(), QStringLiteral("3"));
    EXPECT_EQ(windowtest::lafunktion(),
              QStringLiteral("0*x^5 + 0*x^4 + 0*x^3 + 3*x^2 + 0*x + 0*a"));
}

// The names of each window's controls in its layout; parts that Qt or the
// toolkit build inside a control carry no name or one of Qt's own.
TEST_F(Controls, EveryWindowAndControlCarriesItsName) {
    struct Row {
        QWidget* window;
        const char* name;
        std::vector<const char*> controls;
    };
    // The lists must be complete: a named widget missing here fails the test just as a listed one
    // missing in the window does. Actions are not widgets, so they are left out, while menus are
    // widgets and belong in the list.
    const Row rows[] = {
        {MainProgram,
         "MainProgram",
         {"ksystempanel", "ksystem", "Koordinatensystem", "Label1", "Label2", "Label3", "Label4",
          "edxmin", "edxmax", "edymin", "edymax", "GroupBox1", "Label5", "Label6", "Label7",
          "Label8", "Label9", "Label10", "spx5", "spx4", "spx3", "spx2", "spx", "spa", "Button1",
          "Button2", "Label11", "Lafunktion", "Label12", "Laposition", "MainMenu1", "Prog1",
          "Hilfe1",
          // Beside the table: the drawing's context menu.
          "GrafikMenue"}},
        {AboutBox, "AboutBox", {"Image1", "Label1", "Label2", "Label3", "Label4", "Label5"}},
        {Hilfe, "Hilfe", {"Memo1"}},
        {anderefunktionen,
         "anderefunktionen",
         {"GroupBox1", "Button1", "Button2", "Edit1", "Edit2", "Label1", "Label2", "GroupBox2",
          "Label3", "Edit3", "Button3"}},
        {anderefunktionen2,
         "anderefunktionen2",
         {"Label1", "Label2", "Edit1", "Edit2", "Edit3", "Edit4", "Label3", "Label4", "Button1"}},
        {anderepolynome,
         "anderepolynome",
         {"Edit1",      "Edit2",      "Edit3",      "Edit4",      "Edit5",
          "Edit6",      "Edit7",      "Edit8",      "Label1",     "Label2",
          "Label3",     "Label4",     "Label5",     "Label6",     "Label7",
          "Label8",     "Button1",    "ScrollBar1", "ScrollBar2", "ScrollBar3",
          "ScrollBar4", "ScrollBar5", "ScrollBar6", "ScrollBar7", "ScrollBar8"}},
        {optionen, "optionen", {"Label1", "Label3", "Edit1", "Button1", "Label2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.window->objectName(), QString::fromLatin1(row.name));
        QStringList expected;
        for (const char* control : row.controls) expected << QString::fromLatin1(control);
        // Both lists are sorted, so the order in which a window creates its controls does not
        // matter.
        expected.sort();
        QStringList named;
        // The search goes through all levels, so controls inside group boxes and panels are found
        // as well.
        const QList<QWidget*> children = row.window->findChildren<QWidget*>();
        for (const QWidget* child : children) {
            const QString name = child->objectName();
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) named << name;
        }
        named.sort();
        // Joined into one string, a failure prints both lists in full. A name used twice in a
        // window shows up too, as it stands twice in the found list.
        EXPECT_EQ(named.join(u' ').toStdString(), expected.join(u' ').toStdString());
    }
}

}  // namespace
