// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every window: a fixed client size, the program's font, and a
// place in the centre of the screen the first time it is shown (kept after).
#pragma once

#include <QDialog>
#include <QFont>
#include <QMainWindow>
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

/// Base for the program's windows: Base is QDialog or QMainWindow.
template <class Base>
class Form : public Base {
public:
    Form(const QString& caption, QSize clientSize, Qt::WindowFlags frame) : Base(nullptr) {
        this->setWindowFlags(frame);
        this->setWindowTitle(caption);
        this->setFont(programFont());
        clientSize_ = clientSize;
        if constexpr (std::is_base_of_v<QDialog, Base>) this->setFixedSize(clientSize);
    }

    void setVisible(bool visible) override {
        if (visible && !placed_) {
            placed_ = true;
            centreOnScreen(*this);
        }
        Base::setVisible(visible);
    }

protected:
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
    bool placed_ = false;
};

using DialogForm = Form<QDialog>;
using MainForm = Form<QMainWindow>;

}  // namespace toolkit
