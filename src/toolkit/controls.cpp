// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

#include "toolkit/lineedit.h"

namespace toolkit {

// Builds a window's controls as children of the given parent, with names and geometry set through
// named and placed. Captions keep their access-key marks on screen, while group boxes and buttons
// give assistive technology the text stripped here.
QString withoutAccessKeys(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the mark and keeps what follows: "&Ton" gives "Ton", "A && B" gives "A & B". A
        // single mark at the very end stays.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

QGroupBox* newGroupBox(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry) {
    return placed(new QGroupBox(caption, parent), name, geometry, withoutAccessKeys(caption));
}

QLabel* newLabel(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    auto* label = named(new QLabel(caption, parent), name, caption);
    // Otherwise QLabel guesses the format, and a caption resembling markup would be shown as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(at);
    label->adjustSize();
    return label;
}

QLineEdit* newEdit(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   const QString& role) {
    return placed(new LineEdit(text, parent), name, geometry, role);
}

QPushButton* newButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry) {
    auto* button =
        placed(new QPushButton(caption, parent), name, geometry, withoutAccessKeys(caption));
    // Buttons inside a QDialog start with autoDefault on, which would let Enter click them.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void chainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* next : widgets) {
        // Links neighbours from front to back: a, b, c gives a to b, then b to c.
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

}  // namespace toolkit
