// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/sheetpainter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <QPolygonF>
#include <cmath>

#include "plot/sheetsvg.h"
#include "toolkit/text.h"

namespace worksheet {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPdfDotsPerInch = 1200;

QPointF at(const plot::PagePoint& p, double dotsPerMm) {
    return {p.x * dotsPerMm, p.y * dotsPerMm};
}

QPen penFor(const plot::PageStroke& stroke, double dotsPerMm) {
    const int level = static_cast<int>(std::lround(stroke.grey * 255));
    QPen pen(QColor(level, level, level), stroke.widthMm * dotsPerMm);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(stroke.line == plot::LineStyle::Dotted ? Qt::RoundCap : Qt::FlatCap);
    const std::vector<double> dashes = plot::dashPattern(stroke.line);
    if (!dashes.empty()) {
        QList<qreal> pattern;
        // A dash of no length may vanish in some engines; a hundredth of the width does not.
        for (const double d : dashes) pattern.append(std::max(d, 0.01));
        pen.setDashPattern(pattern);
    }
    return pen;
}

}  // namespace

void paintLayout(QPainter& painter, const plot::PageLayout& layout, double dotsPerMm) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const plot::PageStroke& stroke : layout.strokes) {
        painter.setPen(penFor(stroke, dotsPerMm));
        QPolygonF line;
        for (const plot::PagePoint& p : stroke.points) line.append(at(p, dotsPerMm));
        painter.drawPolyline(line);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const plot::PageFill& fill : layout.fills) {
        QPolygonF corners;
        for (const plot::PagePoint& p : fill.corners) corners.append(at(p, dotsPerMm));
        painter.drawPolygon(corners);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    for (const plot::PageText& text : layout.texts) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(text.sizeMm / kMmPerInch * 72.0);
        font.setBold(text.bold);
        painter.setFont(font);
        const QString words = toolkit::fromUtf8(text.text);
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(words);
        QPointF baseline = at(text.at, dotsPerMm);
        if (text.anchor == plot::TextAnchor::Centre) baseline.rx() -= width / 2;
        if (text.anchor == plot::TextAnchor::Right) baseline.rx() -= width;
        painter.drawText(baseline, words);
    }
}

bool paintPage(QPagedPaintDevice& device, const plot::PageLayout& layout) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The device's origin is the printable area's corner; the page's is the paper's.
    const double dotsPerMm = device.logicalDpiX() / kMmPerInch;
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF printable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    painter.translate(paper.topLeft() - printable.topLeft());
    const double scale = std::min(paper.width() / (layout.widthMm * dotsPerMm),
                                  paper.height() / (layout.heightMm * dotsPerMm));
    if (scale < 1) painter.scale(scale, scale);
    paintLayout(painter, layout, dotsPerMm);
    return painter.end();
}

std::optional<QByteArray> pdfDocument(const plot::PageLayout& layout, const QString& title) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDotsPerInch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(layout.widthMm > layout.heightMm ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Kurvato"));
    if (!paintPage(writer, layout)) return std::nullopt;
    buffer.close();
    return pdf;
}

QImage pageImage(const plot::PageLayout& layout, const plot::PageRect& area, double dotsPerMm) {
    const QSize size(static_cast<int>(std::ceil((area.right - area.left) * dotsPerMm)),
                     static_cast<int>(std::ceil((area.bottom - area.top) * dotsPerMm)));
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.left * dotsPerMm, -area.top * dotsPerMm);
    paintLayout(painter, layout, dotsPerMm);
    painter.end();
    return image;
}

}  // namespace worksheet
