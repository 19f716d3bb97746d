// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture for window tests: each test starts like the program, with a zeroed
// plot state, the application title and the seven windows freshly created
// (all hidden), and ends by destroying them. Also small helpers for what
// window tests keep doing: showing a window active, and dealing with a modal
// window from inside its own event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

#include "Unit1.h"
#include "WindowSet.h"
#include "plot/messages.h"

namespace windowtest {

/// Shows the window, brings it to the front and waits until it is the active one.
inline bool showActive(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

/// While it lives, waits for a modal window to open (polling from the event loop
/// that the modal window runs), hands it to `handle` and then closes it, if
/// `handle` has not done so. Create it, then open the modal window.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget& modal)> handle) : handle_(std::move(handle)) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start();
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    /// How many modal windows it has dealt with.
    int seen() const { return seen_; }

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        ++seen_;
        handle_(*modal);
        if (modal->isVisible()) modal->close();
    }

    std::function<void(QWidget& modal)> handle_;
    QTimer poll_;
    int seen_ = 0;
};

class WindowSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlotState = {};
        QCoreApplication::setApplicationName(QString::fromUtf8(plot::messages::kApplicationTitle));
        createWindows();
    }
    void TearDown() override { destroyWindows(); }
};

}  // namespace windowtest
