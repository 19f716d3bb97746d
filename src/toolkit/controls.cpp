// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

namespace toolkit {

namespace {

template <class Widget>
Widget* named(Widget* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

}  // namespace

QString withoutAccessKeys(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

QGroupBox* newGroupBox(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry) {
    auto* box = named(new QGroupBox(caption, parent), name, withoutAccessKeys(caption));
    box->setGeometry(geometry);
    return box;
}

QLabel* newLabel(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    auto* label = named(new QLabel(caption, parent), name, caption);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(at);
    label->adjustSize();
    return label;
}

QLineEdit* newEdit(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   const QString& role) {
    auto* edit = named(new QLineEdit(text, parent), name, role);
    edit->setGeometry(geometry);
    return edit;
}

QPushButton* newButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry) {
    auto* button = named(new QPushButton(caption, parent), name, withoutAccessKeys(caption));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(geometry);
    return button;
}

void chainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* next : widgets) {
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

}  // namespace toolkit
