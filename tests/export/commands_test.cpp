// SPDX-License-Identifier: GPL-3.0-or-later
// The three commands on the drawing: the context menu and what a right click
// leaves alone, the keys in the main window, the modeless dialogs and under a
// modal window, the edits' own keys, and the copied picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iterator>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "eventcounter.h"
#include "export/exportfixture.h"
#include "plot/surface.h"

namespace {

using exporttest::ExportTest;
using exporttest::showsSurface;
using testsupport::EventCounter;

// A popup menu is a top-level window of its own, so it is searched for among those. Menus that
// exist but are hidden are passed over; null means that none is open.
QMenu* openMenu() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible()) return menu;
    }
    return nullptr;
}

// The clipboard may have no data object at all, which counts as holding no image.
bool clipboardHoldsImage() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

// Runs `work` and closes every modal window other than `current` that opens
// meanwhile; returns their class names.
QStringList modalsOpenedDuring(const QWidget* current, const std::function<void()>& work) {
    // A timer does the closing because `work` may not return while a modal window runs its own
    // event loop; the timer still fires inside that loop and so ends it.
    QStringList opened;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == current) return;
        // The name is noted before the window is closed, as the window may be gone afterwards.
        opened.append(QString::fromLatin1(modal->metaObject()->className()));
        modal->close();
    });
    poll.start();
    work();
    // Ten more rounds of the timer, for a window that opens only after `work` has returned.
    QTest::qWait(50);
    return opened;
}

// The drawing's whole menu as the program builds it: copy, save and print, then
// each addition beside them after a separator of its own. An empty text is a
// separator.
TEST_F(ExportTest, ContextMenuOffersEveryCommandWithItsKey) {
    struct Entry {
        const char* text;
        const char* key;
    };
    const Entry expected[] = {
        {"Grafik &kopieren", "Ctrl+Shift+C"},
        {"Grafik &speichern unter …", "Ctrl+S"},
        {"Grafik &drucken …", "Ctrl+P"},
        {"&Tastbild (PDF) speichern …", ""},
        {"", ""},
        {"Grafik &erkunden", "Ctrl+Shift+E"},
        {"Ton als WA&V speichern …", ""},
        {"", ""},
        {"&Wertetabelle …", "Ctrl+T"},
        {"", ""},
        {"&Arbeitsblatt …", "Ctrl+B"},
        {"&Zum Arbeitsblatt hinzufügen", "Ctrl+Shift+B"},
    };
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100),
                            w->ksystem->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(w->ksystem, &event);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Entry& entry = expected[i];
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(actions[i]->isSeparator(), *entry.text == '\0');
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(entry.text));
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QString::fromUtf8(entry.key)));
    }
    // Each command has a letter of its own: a letter two commands share only highlights.
    QList<QKeySequence> letters;
    for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        SCOPED_TRACE(action->text().toStdString());
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        EXPECT_FALSE(letter.isEmpty());
        EXPECT_FALSE(letters.contains(letter));
        letters.append(letter);
    }
    EXPECT_EQ(menu->font(), w->font());
    menu->close();
}

// Chooses the entry by its letter, the K marked in its text, and compares the clipboard with the
// surface and with the widget's image.
TEST_F(ExportTest, CopyFromTheMenuPutsWhatTheSurfaceShowsOnTheClipboard) {
    struct Step {
        const char* what;
        std::function<void()> draw;
    };
    const Step steps[] = {
        {"before the first drawing (the panel's face colour)", [] {}},
        {"the parabola with helper points", [this] { drawParabolaWithHelperPoints(); }},
    };
    for (const Step& step : steps) {
        step.draw();
        // Emptied in each round, so that the picture of the round before cannot pass for a new
        // one.
        QGuiApplication::clipboard()->clear();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                w->ksystem->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w->ksystem, &event);
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr) << step.what;
        QTest::keyClick(menu, Qt::Key_K);
        EXPECT_TRUE(showsSurface(QGuiApplication::clipboard()->image(), w->surface())) << step.what;
        EXPECT_EQ(QGuiApplication::clipboard()->image(), w->ksystem->image()) << step.what;
    }
}

// Compares the readout, the surface's generation and the number of paints before and after the
// click, so that a needless redraw shows even if the picture stays the same.
TEST_F(ExportTest, RightClickChangesNothingButWhatThePointerMoveDoes) {
    drawParabolaWithHelperPoints();
    QTest::qWait(50);
    const QPoint at(20 + 200, 20 + 80);  // over the surface, in the panel's coordinates
    // The pointer goes to the spot beforehand, so the click that follows lands where the readout
    // already stands.
    QTest::mouseMove(w->ksystempanel, at);
    const QString readout = w->Laposition->text();
    ASSERT_FALSE(readout.isEmpty());
    const std::uint64_t generation = w->surface().generation();
    // Counting starts only after the wait above, when the paints of the drawing itself are done.
    EventCounter paints(QEvent::Paint);
    w->ksystem->installEventFilter(&paints);
    // Through the window, as a real click comes, so that Qt makes the context menu event.
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      w->ksystem->mapTo(w, QPoint(200, 80)));
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr) << "the right click opened no menu";
    menu->close();
    // Time for a delayed repaint to arrive and be counted.
    QTest::qWait(50);
    EXPECT_EQ(w->Laposition->text(), readout);
    EXPECT_EQ(w->surface().generation(), generation);
    EXPECT_EQ(paints.count, 0);
}

// Runs the three keys from the main window and from each of three dialogs; the results must be the
// same everywhere.
TEST_F(ExportTest, KeysActInTheMainWindowAndTheModelessDialogs) {
    drawParabolaWithHelperPoints();
    QWidget* const places[] = {w, anderefunktionen, anderefunktionen2, anderepolynome};
    for (QWidget* place : places) {
        // A closed modal window leaves no window active on this platform, where
        // a desktop would activate its parent again.
        const auto press = [place](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            ASSERT_TRUE(windowtest::showActive(*place));
            // The key goes to the widget with the focus, as a real one would, or to the window
            // itself if it has none.
            QWidget* target = place->focusWidget() ? place->focusWidget() : place;
            QTest::keyClick(target, key, modifiers);
        };
        const std::string name = place->objectName().toStdString();
        // Emptied for each window, so that each has to copy the picture itself.
        QGuiApplication::clipboard()->clear();
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(showsSurface(QGuiApplication::clipboard()->image(), w->surface())) << name;
        // The dialog is closed as soon as the timer sees it. Comparing the whole list also demands
        // that exactly one window opened.
        EXPECT_EQ(modalsOpenedDuring(nullptr, [&] { press(Qt::Key_S, Qt::ControlModifier); }),
                  QStringList{QStringLiteral("QFileDialog")})
            << name;
        EXPECT_EQ(modalsOpenedDuring(nullptr, [&] { press(Qt::Key_P, Qt::ControlModifier); }),
                  QStringList{QStringLiteral("QPrintPreviewDialog")})
            << name;
        if (place != w) place->hide();
    }
    // The dialogs were closed without a choice, so no file may have been written.
    EXPECT_TRUE(filesAtHome().isEmpty()) << filesAtHome().join(u' ').toStdString();
}

TEST_F(ExportTest, KeysDoNothingUnderAModalWindow) {
    drawParabolaWithHelperPoints();
    QGuiApplication::clipboard()->clear();
    QStringList opened;
    // Begins as true so that the test fails if the function below never runs.
    bool imageCopied = true;
    windowtest::ModalWatch watch([&](QWidget& modal) {
        // Passes the modal window as the current one, so that it is left open and only windows
        // opened on top of it are closed and listed.
        opened = modalsOpenedDuring(&modal, [&] {
            QTest::keyClick(&modal, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            QTest::keyClick(&modal, Qt::Key_S, Qt::ControlModifier);
            QTest::keyClick(&modal, Qt::Key_P, Qt::ControlModifier);
        });
        // Asked while the modal window is still open, right after the three keys.
        imageCopied = clipboardHoldsImage();
    });
    w->Optionen1->trigger();
    EXPECT_EQ(watch.seen(), 1);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();
    EXPECT_FALSE(imageCopied);
}

// Select all, copy and paste in every edit of every window, with the focus in it.
TEST_F(ExportTest, EditsKeepTheirOwnSelectCopyAndPasteKeys) {
    QWidget* const windows[] = {
        w, AboutBox, Hilfe, anderefunktionen, anderefunktionen2, anderepolynome, optionen};
    // Counts the fields really tried, so that a loop that finds nothing cannot pass.
    int edits = 0;
    for (QWidget* window : windows) {
        ASSERT_TRUE(windowtest::showActive(*window));
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || !edit->isEnabled()) continue;
            ++edits;
            const std::string name =
                edit->objectName().toStdString() + " in " + window->objectName().toStdString();
            edit->setFocus();
            // Emptied first, so that the text found below can only come from this edit.
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(edit->selectedText(), edit->text()) << name;
            QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), edit->text()) << name;
            // Ctrl+C must copy the edit's text; the picture belongs to Ctrl+Shift+C alone.
            EXPECT_FALSE(clipboardHoldsImage()) << name;
            // A read-only edit can select and copy, but it would refuse the paste tried below.
            if (edit->isReadOnly()) continue;
            QGuiApplication::clipboard()->setText(QStringLiteral("7"));
            // Everything is selected again so that the paste replaces the old text instead of
            // adding to it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), QStringLiteral("7")) << name;
        }
        // The memos are tried for selecting and copying only.
        for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>()) {
            ++edits;
            memo->setFocus();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), memo->toPlainText());
            EXPECT_FALSE(clipboardHoldsImage());
        }
        if (window != w) window->hide();
    }
    // The sum is 27. It is a lower bound, so further edits do no harm, while edits that are lost
    // or skipped are noticed.
    EXPECT_GE(edits, 4 + 6 + 1 + 3 + 4 + 8 + 1);
}

}  // namespace
