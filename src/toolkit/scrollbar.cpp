// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scrollbar.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <algorithm>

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

// Fusion draws a bar's long lines in translucent colours, and Qt's raster
// engine blends such a line one span a pixel; from 96 spans on it hands the
// blending to its thread pool and waits for it, waking threads at every step of
// the bar. Drawn in strips narrower than that, each into an image of its own
// (Fusion sets clips of its own, so the painter's clip cannot cut the strips),
// the bar gives the same pixels on the painting thread alone: its first layer
// is opaque, so each strip covers what lies under it exactly.
class StripStyle : public QProxyStyle {
public:
    static constexpr int kWidestStrip = 95;  // device pixels

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const qreal scale = painter->device()->devicePixelRatio();
        const int whole = static_cast<int>(scale);
        if (control != CC_ScrollBar || whole != scale) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // Strips across the bar's length: lines across it are short anyway.
        const QRect bar = option->rect;
        const bool horizontal = bar.width() >= bar.height();
        const int strip = std::max(1, kWidestStrip / whole);
        const int length = horizontal ? bar.width() : bar.height();
        for (int from = 0; from < length; from += strip) {
            const int size = std::min(strip, length - from);
            const QRect part = horizontal ? QRect(bar.left() + from, bar.top(), size, bar.height())
                                          : QRect(bar.left(), bar.top() + from, bar.width(), size);
            QImage image(part.size() * whole, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(whole);
            image.fill(Qt::transparent);
            {
                QPainter stripPainter(&image);
                stripPainter.setRenderHints(painter->renderHints());
                stripPainter.translate(-part.topLeft());
                QProxyStyle::drawComplexControl(control, option, &stripPainter, widget);
            }
            painter->drawImage(part.topLeft(), image);
        }
    }
};

QStyle* stripStyle() {
    static QStyle* const style = [] {
        auto* made = new StripStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

}  // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setStyle(stripStyle());
}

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
