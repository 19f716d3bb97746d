// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace toolkit {

QFont programFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    const int left = std::max(area.left(), area.left() + (area.width() - outer.width()) / 2);
    const int top = std::max(area.top(), area.top() + (area.height() - outer.height()) / 2);
    window.move(left, top);
}

bool hasFrame(const QWidget& window) {
    return window.frameGeometry().size() != window.geometry().size();
}

QRect besideOwner(const QRect& area, const QRect& owner, QSize outer, int narrowest) {
    const int rightRoom = area.right() - owner.right();
    const int leftRoom = owner.left() - area.left();
    const bool right = rightRoom >= leftRoom;
    const int room = right ? rightRoom : leftRoom;
    const int width = std::min({outer.width(), std::max(room, narrowest), area.width()});
    const int height = std::min(outer.height(), area.height());
    const int left = std::clamp(right ? owner.right() + 1 : owner.left() - width, area.left(),
                                area.right() + 1 - width);
    const int top = std::clamp(owner.top(), area.top(), area.bottom() + 1 - height);
    return {left, top, width, height};
}

void FirstPlacement::settingVisible(QWidget& window, bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        awaitingFrame_ = true;
        place_(window);
    }
    if (!visible) awaitingFrame_ = false;
}

void FirstPlacement::sawEvent(QWidget& window, const QEvent& event) {
    if (awaitingFrame_ && event.type() == QEvent::Move && hasFrame(window)) {
        awaitingFrame_ = false;
        place_(window);
    }
}

void restoreWhenMinimised(QWidget& dialog, const QWidget* owner) {
    // With its owner minimised the program is, whichever of the two the user minimised
    // (openbox minimises a transient's owner with it): the dialog comes back with the
    // owner (modalWindowsFollow).
    if (owner != nullptr && owner->isMinimized()) return;
    // Queued: the window system finishes its change of state before the dialog undoes it.
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog] {
            if (dialog.isVisible() && dialog.isMinimized()) dialog.showNormal();
        },
        Qt::QueuedConnection);
}

void modalWindowsFollow(const QWidget& mainWindow) {
    const bool minimised = mainWindow.isMinimized();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &mainWindow || !window->isVisible() || !window->isModal()) continue;
        if (minimised && !window->isMinimized()) {
            window->showMinimized();
        } else if (!minimised && window->isMinimized()) {
            window->showNormal();
        }
    }
}

void belongToOwner(QWidget& window, const QWidget& owner) {
    // Only Wayland needs a modeless window's parent: it knows no window group. Under
    // openbox a direct transient is minimised with its owner, and showing it again brings
    // the owner back: a modeless dialog that undoes its minimising (restoreWhenMinimised)
    // would keep the main window from being minimised at all. A modal window holds the
    // program anyway.
    if (!window.isModal() && QGuiApplication::platformName() != QLatin1String("wayland")) return;
    QWindow* parent = owner.windowHandle();
    if (parent == nullptr) return;
    window.winId();
    window.windowHandle()->setTransientParent(parent);
}

namespace {

constexpr Qt::WindowStates kLargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// The window leaves the screen and comes back as a new toplevel in the normal state, with
// its open modal window above it again.
void comeBackAsANewToplevel(QWidget& window) {
    // Past QDialog's own hiding, which would end a modal window's event loop.
    window.QWidget::setVisible(false);
    window.QWidget::setVisible(true);
    // A toplevel comes onto the screen above the others: its own children (an open
    // modal window) come back after it, or they would stay below it.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        const QWindow* handle = other->windowHandle();
        if (other == &window || !other->isVisible() || handle == nullptr) continue;
        if (handle->transientParent() != window.windowHandle()) continue;
        other->QWidget::setVisible(false);
        other->QWidget::setVisible(true);
    }
}

}  // namespace

void refuseLargerStates(QWidget& window) {
    if (!(window.windowState() & kLargerStates)) return;
    window.setWindowState(window.windowState() & ~kLargerStates);
    if (QGuiApplication::platformName() != QLatin1String("wayland") || !window.isVisible()) return;
    // Qt has already acknowledged the compositor's maximised state, with the fixed size:
    // the next frame would break the connection (the compositor demands the size it
    // configured, and sends no new state while none has been committed).
    comeBackAsANewToplevel(window);
}

void refuseRequestedLargerStates(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || QGuiApplication::platformName() != QLatin1String("wayland")) return;
    // Qt's title bar asks through the window's handle, which says so at once. The
    // toplevel that asked is gone before the compositor's answer can be acknowledged:
    // queued behind the request, ahead of the answer, which needs a round trip. (Waiting
    // for the answer would race: a frame the window paints between Qt's acknowledgement
    // and the state change reaching the widget breaks the connection.)
    QObject::connect(handle, &QWindow::windowStateChanged, &window, [&window](Qt::WindowState) {
        QMetaObject::invokeMethod(
            &window,
            [&window] {
                QWindow* asked = window.windowHandle();
                if (asked == nullptr || !window.isVisible() ||
                    !(asked->windowStates() & kLargerStates))
                    return;
                asked->setWindowStates(asked->windowStates() & ~kLargerStates);
                comeBackAsANewToplevel(window);
            },
            Qt::QueuedConnection);
    });
}

bool pressFocusedButton(const QWidget& window, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!button || button->window() != &window || button->isDefault()) return false;
    button->click();
    return true;
}

}  // namespace toolkit
