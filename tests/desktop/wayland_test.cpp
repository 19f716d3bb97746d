// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a real Wayland compositor (started by wayland.sh): a maximise request,
// as Qt's own title bar sends it, leaves every fixed window as it is and the program
// alive, and a modal window is the main window's child.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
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

// Qt's title bar asks for the maximised state this way; the compositor answers with a
// configure of its own size, which the window must survive.
void askToMaximise(QWidget& window) {
    window.windowHandle()->setWindowStates(Qt::WindowMaximized);
}

// Until the compositor has answered the request and the window has settled again.
bool settles(QWidget& window, QSize size) {
    return QTest::qWaitFor(
        [&] { return !window.isMaximized() && window.frameGeometry().size() == size; }, 3000);
}

using WaylandTest = WindowSetTest;

TEST_F(WaylandTest, MaximiseRequestLeavesAFixedWindowAsItIs) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    struct Case {
        const char* name;
        QWidget* (*window)();
    };
    const Case cases[] = {
        {"MainProgram", []() -> QWidget* { return MainProgram; }},
        {"anderefunktionen", []() -> QWidget* { return anderefunktionen; }},
        {"anderepolynome", []() -> QWidget* { return anderepolynome; }},
    };
    MainProgram->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainProgram));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget& window = *c.window();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QSize size = window.frameGeometry().size();
        askToMaximise(window);
        // A frame after the answer: the one that broke the connection.
        QTest::qWait(300);
        window.update();
        QTest::qWait(300);
        EXPECT_TRUE(settles(window, size))
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    }
}

TEST_F(WaylandTest, ModalWindowIsTheMainWindowsChildAndOutlastsAMaximiseRequest) {
    // The compositor's headless output has no keyboard, so the menu items stand in for
    // their keys F1, F10 and F12.
    struct Case {
        QAction* TMainProgram::*item;
        const char* name;
    };
    const Case cases[] = {{&TMainProgram::Hilfe2, "Hilfe"},
                          {&TMainProgram::Optionen1, "optionen"},
                          {&TMainProgram::Info1, "AboutBox"}};
    MainProgram->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainProgram));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool checked = false;
        const ModalWatch watch([&](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QString::fromLatin1(c.name));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
            EXPECT_EQ(modal.windowHandle()->transientParent(), MainProgram->windowHandle());
            const QSize mainSize = MainProgram->frameGeometry().size();
            const QSize modalSize = modal.frameGeometry().size();
            // One request at a time, as a user's clicks on the title bars come: the
            // modal window's own, then its owner's, which brings the modal window
            // back above it.
            askToMaximise(modal);
            QTest::qWait(300);
            modal.update();
            EXPECT_TRUE(settles(modal, modalSize));
            askToMaximise(*MainProgram);
            QTest::qWait(300);
            MainProgram->update();
            EXPECT_TRUE(settles(*MainProgram, mainSize));
            EXPECT_TRUE(settles(modal, modalSize));
            // Still the one window that takes input, and its owner's child.
            EXPECT_TRUE(modal.isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), &modal);
            EXPECT_EQ(modal.windowHandle()->transientParent(), MainProgram->windowHandle());
            checked = true;
        });
        (MainProgram->*c.item)->trigger();
        EXPECT_TRUE(checked);
        EXPECT_EQ(watch.seen(), 1);
    }
}

}  // namespace
