// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture for window tests: each test starts like the program, with a zeroed
// plot state, the application title and the seven windows freshly created
// (all hidden), and ends by destroying them. Also what window tests keep
// doing: showing a window active, dealing with a modal window from inside its
// own event loop, reading the main window's label, and checking a window
// against its layout table.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "Unit1.h"
#include "WindowSet.h"
#include "eventcounter.h"
#include "plot/messages.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"

namespace windowtest {

using testsupport::EventCounter;

/// Counts the times a paint box put its picture on the screen: by a paint event
/// from the window's repaint, or by its own blit into the window's backing store,
/// after which it says changed().
class ShowCounter : public EventCounter {
public:
    explicit ShowCounter(toolkit::PaintBox& box) : EventCounter(QEvent::Paint) {
        box.installEventFilter(this);
        QObject::connect(&box, &toolkit::PaintBox::changed, this, [this] { ++count; });
    }
};

/// Pixel (x, y) of a paint box as the window's backing store holds it now (the
/// picture on the screen), where the store is an image, as on offscreen and xcb.
inline QRgb shownPixel(const QWidget& box, int x, int y) {
    const auto* store = dynamic_cast<const QImage*>(box.window()->backingStore()->paintDevice());
    if (store == nullptr) return 0;
    const QPoint at = box.mapTo(box.window(), QPoint(x, y)) * store->devicePixelRatio();
    return store->pixel(at);
}

inline QString utf8(std::string_view text) {
    return toolkit::fromUtf8(text);
}

/// The caption of the main window's `Lafunktion`, where every command reports.
inline QString lafunktion() {
    return MainProgram->Lafunktion->text();
}

inline const QString kInvalidFunction = utf8(plot::messages::kInvalidFunction);
inline const QString kInvalidBounds = utf8(plot::messages::kInvalidBounds);

/// What a control shows: a label's, group box's or button's caption, an edit's text.
inline QString captionOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (auto* spin = qobject_cast<const toolkit::SpinEdit*>(widget)) return spin->text();
    return {};
}

/// Fixed: the size of the table (a label may widen for the substitute font, which
/// runs a little wider than the one the layout was made for). ToText: a label
/// sized to its caption, within a few pixels of the table's width where it gives one.
enum class Sizing { Fixed, ToText };

/// One row of a window's layout table.
struct LayoutRow {
    const char* name;
    const char* parent;  // nullptr: the window's client area
    QRect geometry;
    const char* caption;
    const char* accessibleName = nullptr;  // nullptr: checked elsewhere
    Sizing sizing = Sizing::Fixed;
};

/// Each control of the rows: its name, parent, caption, place, size and font.
inline void expectLayout(QWidget& window, std::span<const LayoutRow> rows) {
    auto* mainWindow = qobject_cast<QMainWindow*>(&window);
    const QWidget* client = mainWindow ? mainWindow->centralWidget() : &window;
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(widget, nullptr);
        const QWidget* parent =
            row.parent ? window.findChild<QWidget*>(QString::fromLatin1(row.parent)) : client;
        EXPECT_EQ(widget->parentWidget(), parent);
        EXPECT_EQ(captionOf(widget), utf8(row.caption));
        if (row.accessibleName) {
            EXPECT_EQ(widget->accessibleName(), utf8(row.accessibleName));
        }
        EXPECT_EQ(widget->pos(), row.geometry.topLeft());
        EXPECT_EQ(widget->font().pixelSize(), 11);
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (row.sizing == Sizing::ToText) {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(widget->size(), label->sizeHint());
            EXPECT_LE(widget->geometry().right(), parent->width());
            if (!row.geometry.isEmpty()) {
                EXPECT_NEAR(widget->width(), row.geometry.width(), 4);
                EXPECT_EQ(widget->height(), row.geometry.height());
            }
        } else if (label) {
            EXPECT_EQ(widget->width(), std::max(row.geometry.width(), label->sizeHint().width()));
            EXPECT_EQ(widget->height(), row.geometry.height());
        } else {
            EXPECT_EQ(widget->size(), row.geometry.size());
        }
    }
}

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
