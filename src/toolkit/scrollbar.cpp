// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scrollbar.h"

#include <QAbstractSlider>
#include <QKeyEvent>

namespace toolkit {

namespace {

using Action = QAbstractSlider::SliderAction;

// The action a key triggers, or SliderNoAction for a key the bar leaves to Qt.
Action actionOfKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Down:
        case Qt::Key_Right:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return QAbstractSlider::SliderNoAction;
    }
}

}  // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

// Whatever the modifiers: Qt's own handling would run some of them backwards.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
    const Action action = actionOfKey(event->key());
    if (action == SliderNoAction) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

}  // namespace toolkit
