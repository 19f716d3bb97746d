// SPDX-License-Identifier: GPL-3.0-or-later
// Which window each secondary window belongs to, and the maximised and full-screen
// states that no window of fixed size keeps, whoever asks for them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "windowset.h"

namespace {

using windowtest::ModalWatch;
using windowtest::WindowSetTest;

using OwnerTest = WindowSetTest;

// Each window is taken through the same cycle: shown, measured in its normal state, pushed into
// both states in turn, and checked for flags, size and visibility after each push.
TEST_F(OwnerTest, NoWindowKeepsAMaximisedOrFullScreenState) {
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain function pointer, and the global window
        // pointer is read when the case runs, not when the table is built.
        QWidget* (*window)();
    };
    const Case windows[] = {
        {"MainProgram", []() -> QWidget* { return MainProgram; }},
        {"anderefunktionen", []() -> QWidget* { return anderefunktionen; }},
        {"anderefunktionen2", []() -> QWidget* { return anderefunktionen2; }},
        {"anderepolynome", []() -> QWidget* { return anderepolynome; }},
        {"AboutBox", []() -> QWidget* { return AboutBox; }},
        {"Hilfe", []() -> QWidget* { return Hilfe; }},
        {"optionen", []() -> QWidget* { return optionen; }},
    };
    const Qt::WindowState states[] = {Qt::WindowMaximized, Qt::WindowFullScreen};
    MainProgram->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainProgram));
    for (const Case& c : windows) {
        QWidget& window = *c.window();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Taken after exposure, so that it is the size really shown. Both states are compared with
        // this one value, so the second push also shows whether the first left a lasting change.
        const QSize size = window.size();
        for (const Qt::WindowState state : states) {
            SCOPED_TRACE(std::string(c.name) +
                         (state == Qt::WindowMaximized ? " maximised" : " full screen"));
            // As the window system reports it: the window's own handle changes state.
            window.windowHandle()->setWindowStates(state);
            // Answers to the new state that travel as queued events have to be handled before the
            // checks below mean anything.
            QApplication::processEvents();
            // The widget and its native handle keep separate records of the state. Testing both
            // catches a window that clears one and leaves the other maximised.
            EXPECT_FALSE(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
            EXPECT_FALSE(window.windowHandle()->windowStates() &
                         (Qt::WindowMaximized | Qt::WindowFullScreen));
            EXPECT_EQ(window.size(), size);
            EXPECT_TRUE(window.isVisible());
        }
        // The main window stays up for the whole run, while the secondary windows come and go one
        // at a time.
        if (&window != MainProgram) window.hide();
    }
}

// The three modal windows, by the menu item that opens each.
struct Modal {
    QAction* TMainProgram::*item;
    const char* name;
};
const Modal kModals[] = {{&TMainProgram::Hilfe2, "Hilfe"},
                         {&TMainProgram::Optionen1, "optionen"},
                         {&TMainProgram::Info1, "AboutBox"}};

// The main window minimised while a modal window is open takes the modal window with it
// (none is left alone on the screen, and neither comes back by itself), and both come
// back together.
TEST_F(OwnerTest, AModalWindowIsMinimisedAndShownAgainWithTheMainWindow) {
    MainProgram->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainProgram));
    for (const Modal& m : kModals) {
        SCOPED_TRACE(m.name);
        bool checked = false;
        const ModalWatch watch([&](QWidget& modal) {
            MainProgram->showMinimized();
            QTest::qWait(50);
            EXPECT_TRUE(MainProgram->isMinimized());
            EXPECT_TRUE(modal.isMinimized());
            MainProgram->showNormal();
            QTest::qWait(50);
            EXPECT_FALSE(MainProgram->isMinimized());
            EXPECT_FALSE(modal.isMinimized());
            EXPECT_TRUE(modal.isVisible());
            checked = true;
        });
        (MainProgram->*m.item)->trigger();
        EXPECT_TRUE(checked);
    }
}

TEST_F(OwnerTest, ModalWindowsAreTheMainWindowsTransientsAndModelessOnesAreNot) {
    MainProgram->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainProgram));
    for (const Modal& m : kModals) {
        SCOPED_TRACE(m.name);
        const QWindow* parent = nullptr;
        const ModalWatch watch([&](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QString::fromLatin1(m.name));
            parent = modal.windowHandle()->transientParent();
        });
        (MainProgram->*m.item)->trigger();
        EXPECT_EQ(watch.seen(), 1);
        EXPECT_EQ(parent, MainProgram->windowHandle());
    }
    // Off Wayland, a function dialog stays in the program's window group, so that the main
    // window can come over it and be minimised on its own.
    struct Modeless {
        QAction* TMainProgram::*item;
        QWidget* (*window)();
    };
    const Modeless dialogs[] = {
        {&TMainProgram::AndereFunktionenplotten1, []() -> QWidget* { return anderefunktionen; }},
        {&TMainProgram::SinusCosinusaddieren1, []() -> QWidget* { return anderefunktionen2; }},
        {&TMainProgram::AnderePolynomeplotten1, []() -> QWidget* { return anderepolynome; }},
    };
    for (const Modeless& d : dialogs) {
        (MainProgram->*d.item)->trigger();
        QWidget& dialog = *d.window();
        SCOPED_TRACE(dialog.objectName().toStdString());
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.windowHandle()->transientParent(), nullptr);
    }
}

}  // namespace
