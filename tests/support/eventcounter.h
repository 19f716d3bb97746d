// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the events of one type that reach the object it filters, e.g. how often
// a widget was painted or saw the pointer move.
#pragma once

#include <QEvent>
#include <QObject>

namespace testsupport {

class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

}  // namespace testsupport
