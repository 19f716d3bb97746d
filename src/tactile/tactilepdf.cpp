// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/tactilepdf.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <QPolygonF>

#include "tactile/tactiletexts.h"
#include "toolkit/text.h"

namespace tactile {

namespace {

namespace tt = plot::tactile;

constexpr int kDotsPerInch = 1200;
constexpr double kPerMm = kDotsPerInch / 25.4;

QPointF at(tt::Mm p) {
    return {p.x * kPerMm, p.y * kPerMm};
}

void drawStroke(QPainter& painter, const tt::Stroke& stroke) {
    QPen pen(Qt::black, stroke.width * kPerMm);
    pen.setCapStyle(stroke.round ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(stroke.round ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path(at(stroke.points.front()));
    for (std::size_t i = 1; i < stroke.points.size(); ++i) path.lineTo(at(stroke.points[i]));
    painter.drawPath(path);
}

void drawDisc(QPainter& painter, const tt::Disc& disc) {
    const double r = disc.diameter / 2 * kPerMm;
    painter.drawEllipse(at(disc.centre), r, r);
}

void drawPage(QPainter& painter, const tt::Page& page) {
    for (const tt::Stroke& s : page.axes) drawStroke(painter, s);
    for (const tt::Stroke& s : page.curves) drawStroke(painter, s);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const tt::Triangle& t : page.arrowheads)
        painter.drawPolygon(QPolygonF({at(t.a), at(t.b), at(t.c)}));
    for (const tt::Disc& d : page.curveDots) drawDisc(painter, d);
    for (const tt::BrailleText& text : page.braille)
        for (const tt::Disc& d : text.dots()) drawDisc(painter, d);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(page.printLine.size * kPerMm));
    painter.setFont(font);
    painter.setPen(QColor(tt::kPrintGrey, tt::kPrintGrey, tt::kPrintGrey));
    painter.drawText(at(page.printLine.baselineStart), toolkit::fromUtf8(page.printLine.text));
}

}  // namespace

std::optional<QByteArray> pdfOf(const tt::Document& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QString::fromUtf8(texts::kTitle));
        writer.setCreator(QStringLiteral("Kurvato"));
        QPainter painter;
        if (!painter.begin(&writer)) return std::nullopt;
        for (std::size_t p = 0; p < document.pages.size(); ++p) {
            if (p > 0) writer.newPage();
            drawPage(painter, document.pages[p]);
        }
        if (!painter.end()) return std::nullopt;
    }
    return bytes;
}

}  // namespace tactile
