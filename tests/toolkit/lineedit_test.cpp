// SPDX-License-Identifier: GPL-3.0-or-later
// The program's single-line edit: any length, and the first line of a paste by
// every way of pasting, in a plain edit and in a spin edit's text.
#include "toolkit/lineedit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <limits>
#include <string>

#include "toolkit/spinedit.h"

namespace {

using toolkit::LineEdit;

// 40002 characters in all, past the 32767 that a QLineEdit holds by default. The ends differ, "1"
// in front and "x" behind, so a text cut short shows a different last part in shown().
const QString kLong = QStringLiteral("1") + QString(40000, u' ') + QStringLiteral("x");

// Long texts are shown by their length and their ends.
std::string shown(const QString& text) {
    // Up to 40 characters come back whole in quotes. A longer text becomes its length with its
    // first and last five characters, so kLong gives 40002 characters "1    ...    x". Two long
    // texts of equal length that differ only in the middle look the same here, so a check through
    // shown() proves length and ends, not every character.
    if (text.size() <= 40) return '"' + text.toStdString() + '"';
    return std::to_string(text.size()) + " characters \"" + text.left(5).toStdString() + "..." +
           text.right(5).toStdString() + '"';
}

// One row of the paste table: the edit starts with before, is given pasted by some way of pasting,
// and must then hold after. Rows with selectAll paste over the whole of before; the other rows
// paste at its end.
struct PasteCase {
    const char* name;
    QString before;
    bool selectAll;
    QString pasted;
    QString after;
};

// What a paste leaves, the cursor standing at the end of the text before it.
const PasteCase kPasteCases[] = {
    {"newline", "", false, "1,5\n", "1,5"},
    {"carriage return and newline", "", false, "7\r\n8", "7"},
    {"carriage return alone", "2", false, "a\rb", "2a"},
    {"nothing before the line break", "12", false, "\nabc", "12"},
    {"longer than 32767 characters", "", false, kLong, kLong},
    {"a long first line", "", false, kLong + "\n9", kLong},
    {"over a selection", "42", true, "5\n6", "5"},
    {"the same text over a selection", "42", true, "42\r\n", "42"},
    {"only a line break over a selection", "42", true, "\n", ""},
};

// The clipboard has to be filled before the key arrives, because the edit reads it while it
// handles the key. The key event goes straight to the edit, which keeps the result independent of
// where the focus is.
void pasteByKeys(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

void pasteByShiftInsert(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
}

// Opens the edit's real context menu and triggers its Paste entry, so the menu's own path to the
// paste is tested. It relies on the event returning with the menu still open. The ASSERT macros
// leave only this helper; the calling test goes on and then fails on the text as well.
void pasteByContextMenu(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    const QPoint at = edit.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit.mapToGlobal(at));
    QApplication::sendEvent(&edit, &event);
    // The event hands back no menu, so the open one is picked up as the application's active
    // popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction* paste = nullptr;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // A menu text may carry its shortcut behind a tab: "&Paste\tCtrl+V" is cut to "&Paste".
        // Asking QLineEdit's own translation for the name keeps the match working in a translated
        // Qt.
        if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) paste = action;
    }
    ASSERT_NE(paste, nullptr) << "no Paste in the context menu";
    paste->trigger();
    // Triggering an action from code does not close its menu, and a popup left open would take the
    // input meant for the next case.
    menu->close();
}

// Behind the end of the text and clear of a spin edit's arrows: the drop and the
// middle button put the text where the other ways do, at the end.
QPoint behindTheText(const QLineEdit& edit) {
    // 20 pixels in from the right edge at half height: an edit of 200 by 22 gives the point (180,
    // 11). A text that reaches this far would take the insertion inside it instead of at its end.
    return {edit.width() - 20, edit.height() / 2};
}

// Plays a drag from elsewhere as two events, entry and drop, without touching the clipboard. The
// events hold only a pointer to the data, so the data lives on this stack frame until both have
// been handled.
void pasteByDrop(QLineEdit& edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    // Qt delivers a drop only to the widget that accepted the drag's entry.
    QDragEnterEvent enter(behindTheText(edit), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&edit, &enter);
    QDropEvent drop(behindTheText(edit), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &drop);
}

// A way of pasting as a table entry, which lets a test run each of its cases through every way
// with the same checks.
struct PasteWay {
    const char* name;
    std::function<void(QLineEdit&, const QString&)> paste;
    // False where the text goes in at the point of the drop rather than in place of the selection.
    // The tests then skip the rows that start with a selection, since their expected text would
    // not apply.
    bool replacesSelection;
};

const PasteWay kPasteWays[] = {
    {"Ctrl+V", pasteByKeys, true},
    {"Shift+Insert", pasteByShiftInsert, true},
    {"context menu", pasteByContextMenu, true},
    {"drag and drop", pasteByDrop, false},
};

// Gives each test a shown, active window with a plain edit and a spin edit. The tests reach the
// spin edit's text through editor(), so both can be handled as QLineEdit and must pass the same
// checks.
class LineEditTest : public testing::Test {
protected:
    // The layout makes both edits children of the window, which deletes them; the raw pointers own
    // nothing. The window must be active before a test sets the focus or sends keys. EXPECT is
    // used for that because a GoogleTest ASSERT cannot stand in a constructor.
    LineEditTest() {
        auto* layout = new QVBoxLayout(&window);
        plain = new LineEdit;
        spin = new toolkit::SpinEdit(-100, 100);
        layout->addWidget(plain);
        layout->addWidget(spin);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The order matters: end(false) drops any selection, so selectAll has to come last. Without it
    // the cursor stands behind the text, where the expected results assume the paste goes in.
    void start(QLineEdit& edit, const PasteCase& c) {
        edit.setText(c.before);
        edit.setFocus();
        edit.end(false);
        if (c.selectAll) edit.selectAll();
    }

    QWidget window;
    LineEdit* plain;
    toolkit::SpinEdit* spin;
};

TEST_F(LineEditTest, APasteKeepsTheTextUpToTheFirstLineBreak) {
    // The cast gives both list entries one type, which the braced list needs.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(plain), spin->editor()}) {
        SCOPED_TRACE(edit == plain ? "edit" : "spin edit");
        for (const PasteWay& way : kPasteWays) {
            SCOPED_TRACE(way.name);
            for (const PasteCase& c : kPasteCases) {
                // A drop does not replace the selection, so "42" with "5\n6" dropped on it could
                // not become "5".
                if (c.selectAll && !way.replacesSelection) continue;
                SCOPED_TRACE(c.name);
                start(*edit, c);
                way.paste(*edit, c.pasted);
                EXPECT_EQ(shown(edit->text()), shown(c.after));
            }
        }
    }
}

// A paste is one step of the undo history, as Qt's own paste is: undo takes back
// the paste alone, then the typing before it.
TEST_F(LineEditTest, APasteIsOneUndoStep) {
    for (QLineEdit* edit : {static_cast<QLineEdit*>(plain), spin->editor()}) {
        SCOPED_TRACE(edit == plain ? "edit" : "spin edit");
        // Starts both edits from the same empty text; the spin edit would otherwise still hold its
        // starting number.
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("12"));
        // Only "34" of this arrives: typing 12, pasting and typing 6 gives 12346. The undos then
        // take away the 6, the 34 as a whole and the 12.
        QGuiApplication::clipboard()->setText(QStringLiteral("34\n5"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("6"));
        EXPECT_EQ(edit->text(), QStringLiteral("12346"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("1234"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString());
    }
}

// The cut at a line break belongs to pasting alone. A text set by the program keeps its line
// break, and neither setting nor typing runs into a length limit: kLong with "12" typed behind it
// has 40004 characters.
TEST_F(LineEditTest, ProgramTextAndTypedTextStayWhole) {
    for (QLineEdit* edit : {static_cast<QLineEdit*>(plain), spin->editor()}) {
        EXPECT_EQ(edit->maxLength(), std::numeric_limits<int>::max());
        edit->setText(QStringLiteral("1,5\n2"));
        EXPECT_EQ(edit->text(), QStringLiteral("1,5\n2"));
        edit->setText(kLong);
        EXPECT_EQ(shown(edit->text()), shown(kLong));
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("12"));
        EXPECT_EQ(shown(edit->text()), shown(kLong + QStringLiteral("12")));
    }
}

// Alt with a letter is a mnemonic: one whose control is disabled, or that no control
// has, types nothing into the edit with the focus. Without Alt the key is typed.
TEST_F(LineEditTest, AnAltLetterThatPressesNothingTypesNothing) {
    auto* disabled = new QPushButton(QStringLiteral("&Kopieren"), &window);
    disabled->setEnabled(false);
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* after;
    };
    const Case cases[] = {
        {"Alt+K, its button disabled", Qt::Key_K, Qt::AltModifier, "0"},
        {"Alt+C, no button has it", Qt::Key_C, Qt::AltModifier, "0"},
        {"Alt+Shift+K", Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier, "0"},
        {"Alt+5", Qt::Key_5, Qt::AltModifier, "0"},
        {"5 alone", Qt::Key_5, Qt::NoModifier, "05"},
    };
    for (QLineEdit* edit : {static_cast<QLineEdit*>(plain), spin->editor()}) {
        SCOPED_TRACE(edit == plain ? "edit" : "spin edit");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            edit->setText(QStringLiteral("0"));
            edit->setFocus();
            edit->end(false);
            QTest::keyClick(edit, c.key, c.modifiers);
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.after));
        }
    }
}

void undoByKeys(QLineEdit& edit) {
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
}

// The counterpart of pasteByContextMenu for the Undo entry, found in the same way, by its text
// without the shortcut.
void undoByContextMenu(QLineEdit& edit) {
    const QPoint at = edit.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit.mapToGlobal(at));
    QApplication::sendEvent(&edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction* undo = nullptr;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Undo")) undo = action;
    }
    ASSERT_NE(undo, nullptr) << "no Undo in the context menu";
    // A disabled Undo is a valid state here: the last undo of a case may find nothing left to take
    // back, and the text must then simply stay.
    if (undo->isEnabled()) undo->trigger();
    menu->close();
}

// Qt records every character a paste brings or replaces; beyond the limit the
// paste is one step of the edit's own, and Qt's history starts again after it.
// Undo takes back the typing after the paste, then the paste, and then, only
// where Qt recorded the paste, the typing before it.
TEST_F(LineEditTest, AHugePasteIsOneStepAndLeavesNoRecordPerCharacter) {
    // Read from the class, so the rows follow the limit if it is changed.
    const qsizetype limit = LineEdit::kLargestRecordedPaste;
    struct Case {
        const char* name;
        QString before;
        bool selectAll;
        // The length of the pasted first line, not the text itself; the test builds the text from
        // it.
        qsizetype pasted;
        bool recordedByQt;
    };
    // The test types a "3" behind before, and with selectAll that character is selected too. In
    // the last row limit - 4 sevens and the 3 make limit - 3 replaced characters; with 3 pasted
    // ones that is exactly the limit, so Qt still records it. With limit sevens the replaced part
    // alone is limit + 1.
    const Case cases[] = {
        {"at the limit", "12", false, limit, true},
        {"one beyond the limit", "12", false, limit + 1, false},
        {"a hundred thousand", "12", false, 100000, false},
        {"small over a huge selection", QString(limit, u'7'), true, 3, false},
        {"small over a selection at the limit", QString(limit - 4, u'7'), true, 3, true},
    };
    struct UndoWay {
        const char* name;
        std::function<void(QLineEdit&)> undo;
    };
    // After a paste beyond the limit Qt's own history is empty, so the key and the menu entry both
    // have to find the edit's own step.
    const UndoWay undoWays[] = {{"Ctrl+Z", undoByKeys}, {"context menu", undoByContextMenu}};
    for (QLineEdit* edit : {static_cast<QLineEdit*>(plain), spin->editor()}) {
        SCOPED_TRACE(edit == plain ? "edit" : "spin edit");
        for (const PasteWay& way : kPasteWays) {
            SCOPED_TRACE(way.name);
            for (const UndoWay& undoWay : undoWays) {
                SCOPED_TRACE(undoWay.name);
                for (const Case& c : cases) {
                    if (c.selectAll && !way.replacesSelection) continue;
                    SCOPED_TRACE(c.name);
                    edit->setText(c.before);
                    edit->setFocus();
                    edit->end(false);
                    // Leaves a typing step in Qt's history before the paste; the third undo shows
                    // whether that step survived.
                    QTest::keyClicks(edit, QStringLiteral("3"));
                    const QString typed = c.before + QStringLiteral("3");
                    if (c.selectAll) edit->selectAll();
                    const QString pasted(c.pasted, u'5');
                    const QString afterPaste = c.selectAll ? pasted : typed + pasted;
                    // The spies are created after the setup, so they count the signals of the
                    // paste alone.
                    QSignalSpy changed(edit, &QLineEdit::textChanged);
                    QSignalSpy edited(edit, &QLineEdit::textEdited);
                    // The limit counts the first line only: at the limit the clipboard holds limit
                    // + 2 characters and Qt still records the paste.
                    way.paste(*edit, pasted + QStringLiteral("\n9"));
                    EXPECT_EQ(shown(edit->text()), shown(afterPaste));
                    // Removing the selection and inserting the text must show as one change; two
                    // signals would expose the state in between.
                    EXPECT_EQ(changed.count(), 1);
                    EXPECT_EQ(edited.count(), 1);
                    // Asked through QLineEdit, this reports Qt's own history: empty right after a
                    // paste that the edit keeps as its own step.
                    EXPECT_EQ(edit->isUndoAvailable(), c.recordedByQt);
                    EXPECT_EQ(edit->cursorPosition(), afterPaste.size());
                    QTest::keyClicks(edit, QStringLiteral("6"));
                    EXPECT_EQ(shown(edit->text()), shown(afterPaste + QStringLiteral("6")));
                    undoWay.undo(*edit);
                    EXPECT_EQ(shown(edit->text()), shown(afterPaste));
                    undoWay.undo(*edit);
                    EXPECT_EQ(shown(edit->text()), shown(typed));
                    // With "12" before, a recorded paste lets this undo go on from "123" to "12";
                    // after an unrecorded one the text stays "123", because the older history is
                    // gone.
                    undoWay.undo(*edit);
                    EXPECT_EQ(shown(edit->text()), shown(c.recordedByQt ? c.before : typed));
                }
            }
        }
    }
}

// A typed character, a deletion or a cut over a selection beyond the limit is
// one step of the edit's own, as a huge paste is; within it, Qt's.
TEST_F(LineEditTest, AKeyOverAHugeSelectionIsOneStepAndLeavesNoRecordPerCharacter) {
    const qsizetype limit = LineEdit::kLargestRecordedPaste;
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString replacement;  // what takes the selection's place
    };
    const Key keys[] = {
        {"typed 7", Qt::Key_7, Qt::NoModifier, QStringLiteral("7")},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QString()},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, QString()},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, QString()},
    };
    struct Size {
        const char* name;
        qsizetype selected;
        bool recordedByQt;
    };
    // Only the selection's size decides here: one character more moves the step from Qt's history
    // to the edit's own.
    const Size sizes[] = {{"at the limit", limit, true}, {"beyond the limit", limit + 1, false}};
    for (QLineEdit* edit : {static_cast<QLineEdit*>(plain), spin->editor()}) {
        SCOPED_TRACE(edit == plain ? "edit" : "spin edit");
        for (const Key& key : keys) {
            SCOPED_TRACE(key.name);
            for (const Size& size : sizes) {
                SCOPED_TRACE(size.name);
                const QString selected(size.selected, u'4');
                edit->setText(QStringLiteral("1"));
                edit->setFocus();
                edit->end(false);
                // Text in front of the selection: "12" must survive each key, which shows that the
                // step removes the selected part and nothing else.
                QTest::keyClicks(edit, QStringLiteral("2"));
                edit->insert(selected);
                // Position 2 lies just behind "12", so the selection covers exactly the inserted
                // fours.
                edit->setSelection(2, static_cast<int>(size.selected));
                // An earlier cut may have left the same fours there; emptying the clipboard makes
                // the check after Ctrl+X depend on this cut.
                QGuiApplication::clipboard()->clear();
                QSignalSpy changed(edit, &QLineEdit::textChanged);
                QTest::keyClick(edit, key.key, key.modifiers);
                EXPECT_EQ(shown(edit->text()), shown(QStringLiteral("12") + key.replacement));
                EXPECT_EQ(changed.count(), 1);
                // Behind whatever replaced the selection: 3 after the typed 7, 2 after a deletion
                // or a cut.
                EXPECT_EQ(edit->cursorPosition(), 2 + key.replacement.size());
                if (key.key == Qt::Key_X) {
                    EXPECT_EQ(shown(QGuiApplication::clipboard()->text()), shown(selected));
                }
                EXPECT_EQ(edit->isUndoAvailable(), size.recordedByQt);
                undoByKeys(*edit);
                EXPECT_EQ(shown(edit->text()), shown(QStringLiteral("12") + selected));
                // Within the limit a second undo would go on into Qt's older steps. Beyond it the
                // history began anew, so the second undo below must change nothing.
                if (size.recordedByQt) continue;
                undoByKeys(*edit);
                EXPECT_EQ(shown(edit->text()), shown(QStringLiteral("12") + selected));
            }
        }
    }
}

// A text the program sets ends the history, the step of a huge paste with it.
TEST_F(LineEditTest, AProgramTextEndsTheStepOfAHugePaste) {
    for (QLineEdit* edit : {static_cast<QLineEdit*>(plain), spin->editor()}) {
        SCOPED_TRACE(edit == plain ? "edit" : "spin edit");
        edit->setText(QStringLiteral("1"));
        edit->setFocus();
        edit->end(false);
        // One character over the limit, so the paste is the edit's own step and not in Qt's
        // history.
        pasteByKeys(*edit, QString(LineEdit::kLargestRecordedPaste + 1, u'2'));
        edit->setText(QStringLiteral("4"));
        // Neither the "1" nor the pasted twos may come back: the step would restore a text that
        // the program has since replaced.
        undoByKeys(*edit);
        EXPECT_EQ(edit->text(), QStringLiteral("4"));
    }
}

// The middle button pastes the X server's selection; only a platform that has
// one (xcb, the smoke run on Xvfb) can show it.
TEST_F(LineEditTest, MiddleButtonPastesTheFirstLineOfTheSelection) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // On xcb a missing selection is a failure rather than a skip, so the run meant to cover this
    // test cannot pass without it.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb")) {
        ASSERT_TRUE(clipboard.supportsSelection());
    } else if (!clipboard.supportsSelection()) {
        GTEST_SKIP() << "no selection on this platform";
    }
    for (QLineEdit* edit : {static_cast<QLineEdit*>(plain), spin->editor()}) {
        for (const PasteCase& c : kPasteCases) {
            // The click itself places the cursor and so gives up the selection these rows depend
            // on.
            if (c.selectAll) continue;
            SCOPED_TRACE(c.name);
            start(*edit, c);
            clipboard.setText(c.pasted, QClipboard::Selection);
            // The click sets the cursor before the text goes in; aimed behind the text, it puts
            // the cursor at the end as the rows expect.
            QTest::mouseClick(edit, Qt::MiddleButton, {}, behindTheText(*edit));
            EXPECT_EQ(shown(edit->text()), shown(c.after));
        }
    }
}

}  // namespace
