// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every window: its name, a fixed client size, the program's font,
// a place in the centre of the screen the first time it is shown (kept after),
// the window it belongs to, no maximised state, Enter on a focused button
// pressing it, and, for a dialog, an Escape that closes nothing and no lasting
// minimised state of its own (a modal one is minimised and shown with the main window).
#pragma once

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <type_traits>

namespace toolkit {

/// "MS Sans Serif" at 11 pixels; where that font is absent, the metrically close Liberation Sans.
QFont programFont();

/// Frame of a dialog: title bar with the close button only, no resizing.
inline constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
/// Frame of the main window: system menu and minimise button, no maximise, no resizing.
inline constexpr Qt::WindowFlags kMainFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

/// Moves a top-level window to the centre of its screen by its outer size,
/// never left of or above the screen's top-left corner.
void centreOnScreen(QWidget& window);

/// True once the window system has put its frame around the window: before that,
/// the outer size is the client size.
bool hasFrame(const QWidget& window);

/// The outer rectangle of a window of outer size `outer` beside `owner` (its outer
/// rectangle) on the screen's `area`: level with the owner's top, on the side with more
/// room, narrowed to that room but never below `narrowest`; where even that does not fit,
/// over the owner's edge on that side, and never off the area.
QRect besideOwner(const QRect& area, const QRect& owner, QSize outer, int narrowest);

/// Places a window the first time it is shown and keeps its place after. A window
/// manager adds its frame only after the window is mapped, so the first placing uses
/// the client size; when the frame has come, the window is placed once more by its
/// outer size. Called from the window's setVisible (before the base's) and event.
class FirstPlacement {
public:
    using Place = void (*)(QWidget& window);
    explicit FirstPlacement(Place place) : place_(place) {}

    void settingVisible(QWidget& window, bool visible);
    void sawEvent(QWidget& window, const QEvent& event);

private:
    Place place_;
    bool placed_ = false;
    bool awaitingFrame_ = false;
};

/// A dialog has no minimise button, yet some window managers (openbox) offer one on
/// every dialog and keep it whatever the window asks for. A dialog minimised that way
/// is shown again at once, unless it has been closed meanwhile or its owner is
/// minimised as well (the program as a whole is, see modalWindowsFollow).
void restoreWhenMinimised(QWidget& dialog, const QWidget* owner);

/// A modal window open over the main window goes with it: minimised when the main
/// window is, shown again when it comes back. Some window managers (openbox) do so by
/// themselves for a window transient for its owner; others (xfwm4, fluxbox) would leave
/// the modal window alone on the screen, holding a program whose main window is gone.
void modalWindowsFollow(const QWidget& mainWindow);

/// Makes `owner`'s window the transient parent of `window`'s, once the owner has one: the
/// window system then keeps the window above its owner (on X11 through WM_TRANSIENT_FOR,
/// on Wayland as the toplevel's parent) and may place it on the owner. A modeless window
/// gets it only on Wayland; elsewhere it keeps Qt's tie to the program's window group.
void belongToOwner(QWidget& window, const QWidget& owner);

/// A window of fixed size is never maximised nor full screen, whoever asks: where the
/// window system has put it in such a state all the same (a compositor whose title bar
/// offers maximising everywhere), it is taken back at once.
void refuseLargerStates(QWidget& window);

/// On Wayland, a maximised or full-screen state asked for through the window's handle
/// (as Qt's own title bar asks) is refused before the compositor's answer is applied;
/// once the window has its handle.
void refuseRequestedLargerStates(QWidget& window);

/// Enter (Return or keypad Enter) on a focused push button of the window that is not
/// its default presses it; a button that is a default, or an edit, keeps Qt's rule.
/// True when it pressed one.
bool pressFocusedButton(const QWidget& window, const QKeyEvent& key);

/// Base for the program's windows: Base is QDialog or QMainWindow.
template <class Base>
class Form : public Base {
public:
    /// `name` is the window's name in the program, e.g. "optionen".
    Form(const char* name, const QString& caption, QSize clientSize, Qt::WindowFlags frame)
        : Base(nullptr) {
        this->setObjectName(QString::fromLatin1(name));
        this->setWindowFlags(frame);
        this->setWindowTitle(caption);
        this->setFont(programFont());
        clientSize_ = clientSize;
        if constexpr (std::is_base_of_v<QDialog, Base>) this->setFixedSize(clientSize);
    }

    /// The window this one belongs to (the main window, for a secondary one): set each
    /// time it is shown, since the owner's native window may come later than this one's.
    void setOwner(QWidget& owner) { owner_ = &owner; }

    // Centred the first time it is shown (FirstPlacement); later showings keep the place.
    void setVisible(bool visible) override {
        placement_.settingVisible(*this, visible);
        // After the centring: a window moved before its native window exists is placed
        // by its frame, as the centring by the outer size needs.
        if (visible && owner_) belongToOwner(*this, *owner_);
        Base::setVisible(visible);
        if (visible && !watchingRequestedStates_) {
            watchingRequestedStates_ = true;
            refuseRequestedLargerStates(*this);
        }
    }

protected:
    bool event(QEvent* event) override {
        placement_.sawEvent(*this, *event);
        if (event->type() == QEvent::WindowStateChange) refuseLargerStates(*this);
        if constexpr (std::is_base_of_v<QDialog, Base>) {
            if (event->type() == QEvent::WindowStateChange && this->isMinimized()) {
                restoreWhenMinimised(*this, owner_);
            }
        } else {
            if (event->type() == QEvent::WindowStateChange) modalWindowsFollow(*this);
        }
        return Base::event(event);
    }

    // Enter presses the focused button (pressFocusedButton). No dialog of the program
    // has a cancel button: it closes only through its title bar, and Escape, which
    // Qt's dialog takes for Cancel, does nothing.
    void keyPressEvent(QKeyEvent* event) override {
        if (pressFocusedButton(*this, *event)) return;
        if constexpr (std::is_base_of_v<QDialog, Base>) {
            if (event->key() == Qt::Key_Escape) return;
        }
        Base::keyPressEvent(event);
    }

    /// For a main window, once its menu bar is in place: the central widget
    /// gets the client size and the menu bar comes on top of it.
    void fixClientSize(QWidget& client) {
        client.setFixedSize(clientSize_);
        this->adjustSize();
        this->setFixedSize(this->sizeHint());
    }

    QSize clientSize() const { return clientSize_; }

private:
    QSize clientSize_;
    QPointer<QWidget> owner_;
    FirstPlacement placement_{centreOnScreen};
    bool watchingRequestedStates_ = false;
};

using DialogForm = Form<QDialog>;
using MainForm = Form<QMainWindow>;

}  // namespace toolkit
