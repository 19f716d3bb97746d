// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar with the old platform's keys: Up and Left one line toward the
// minimum, Down and Right one line toward the maximum, Page Up and Page Down
// one page, Home and End to the ends. QScrollBar has no setting that gives all
// of them, so each key is taken here as the action a click would trigger.
#pragma once

#include <QScrollBar>

class QKeyEvent;
class QWidget;

namespace toolkit {

class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace toolkit
