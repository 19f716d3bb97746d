// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/boundframe.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "toolkit/form.h"

namespace graphexport {

// Draws the bounds of a plot window as text around its picture. paintBoundTexts scales each text's
// place in the frame by the unit and shifts it by the origin, so any painter and any scale will
// do. framedWithBounds uses it with origin zero and the factor as unit, on a white image that
// already holds the picture.
void paintBoundTexts(QPainter& painter, const plot::BoundFrame& frame, QPointF origin, qreal unit) {
    painter.save();
    QFont font = toolkit::programFont();
    // Qt refuses a pixel size of zero or less, so a small unit still yields one pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(plot::kBoundTextSize * unit))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetricsF metrics(font);
    for (const plot::BoundText& bound : frame.texts) {
        const QString text = QString::fromStdString(bound.text);
        qreal x = origin.x() + bound.x * unit;
        // Here x is where the text ends: at 50 with a width of 30 it starts at 20.
        if (bound.alignEnd) x -= metrics.horizontalAdvance(text);
        painter.drawText(QPointF(x, origin.y() + bound.baseline * unit), text);
    }
    painter.restore();
}

QImage framedWithBounds(const QImage& picture, const plot::Window& window, int factor) {
    const plot::BoundFrame frame = plot::boundFrame(window);
    QImage framed(frame.width * factor, frame.height * factor, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(frame.left * factor, frame.top * factor, picture);
    paintBoundTexts(painter, frame, QPointF(0, 0), factor);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return framed;
}

}  // namespace graphexport
