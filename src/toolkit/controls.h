// SPDX-License-Identifier: GPL-3.0-or-later
// Building the controls of a window at the places its layout gives: each named
// as the program names it and with a name for assistive technology.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace toolkit {

/// The caption without its access-key marks, as a screen reader should say it.
QString withoutAccessKeys(const QString& caption);

/// Gives a control built elsewhere its name in the program and the name that
/// assistive technology says for it.
template <class Widget>
Widget* named(Widget* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

/// As named, and at the place and size its layout gives.
template <class Widget>
Widget* placed(Widget* widget, const char* name, const QRect& geometry,
               const QString& accessibleName) {
    named(widget, name, accessibleName)->setGeometry(geometry);
    return widget;
}

QGroupBox* newGroupBox(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry);

/// A label at `at` that sizes itself to its caption.
QLabel* newLabel(QWidget* parent, const char* name, const QString& caption, QPoint at);

/// A single-line edit that accepts any text, of any length, and takes the first line of a
/// paste; `role` says what it holds.
QLineEdit* newEdit(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   const QString& role);

/// A push button that is never a dialog's default: Enter in an edit clicks nothing,
/// Space clicks the button that has the focus.
QPushButton* newButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry);

/// Tab moves through the widgets in the order given.
void chainTabOrder(std::initializer_list<QWidget*> widgets);

}  // namespace toolkit
