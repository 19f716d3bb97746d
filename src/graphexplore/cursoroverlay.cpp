// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexplore/cursoroverlay.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace graphexplore {

namespace {

// Apart from every colour a curve, an axis or the grid is drawn in.
const QColor kCursorColour(0xC0, 0x00, 0x80);
constexpr int kMarkRadius = 4;
constexpr int kArrowSize = 5;

}  // namespace

CursorOverlay::CursorOverlay(QWidget& drawing) : QWidget(&drawing) {
    setObjectName(QStringLiteral("Erkundungscursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(drawing.rect());
}

void CursorOverlay::place(std::int32_t column, const plot::ExploredColumn& value) {
    column_ = column;
    kind_ = value.kind;
    row_ = value.row;
    update();
}

void CursorOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen line(kCursorColour, 1);
    // Where the curve is undefined there is no value to mark: the line alone,
    // broken, says so.
    if (kind_ == plot::ColumnKind::Undefined) line.setStyle(Qt::DashLine);
    painter.setPen(line);
    painter.drawLine(column_, 0, column_, height() - 1);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind_) {
        case plot::ColumnKind::Value:
            painter.setPen(QPen(kCursorColour, 2));
            painter.drawEllipse(QPoint(column_, row_), kMarkRadius, kMarkRadius);
            break;
        case plot::ColumnKind::Above:
        case plot::ColumnKind::Below: {
            // An arrow at the edge, pointing to where the value lies.
            const int edge = kind_ == plot::ColumnKind::Above ? 0 : height() - 1;
            const int inward = kind_ == plot::ColumnKind::Above ? kArrowSize : -kArrowSize;
            painter.setPen(Qt::NoPen);
            painter.setBrush(kCursorColour);
            painter.drawPolygon(
                QPolygon({QPoint(column_, edge), QPoint(column_ - kArrowSize, edge + inward),
                          QPoint(column_ + kArrowSize, edge + inward)}));
            break;
        }
        case plot::ColumnKind::Undefined:
            break;
    }
}

}  // namespace graphexplore
