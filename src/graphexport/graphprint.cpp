// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/graphprint.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPoint>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QRgb>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "graphexport/boundframe.h"
#include "graphexport/exporttexts.h"
#include "graphexport/graphfile.h"
#include "graphexport/pagelayout.h"
#include "toolkit/form.h"

namespace graphexport {

namespace {

constexpr qreal kCaptionPointSize = 10.0;

QRgb mostFrequentColour(const QImage& picture) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    }
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

// A `block` x `block` square per pixel of `picture`, one rectangle per run of
// equal pixels in a row. Rectangles rather than an image, because Qt's PDF
// engine stores colour images as JPEG, which would blur every edge.
void paintBlocks(QPainter& painter, const QImage& picture, QPoint topLeft, int block) {
    // The blocks lie on whole dots, so smoothing changes nothing on paper; in the
    // preview, which shrinks the page, it keeps thin lines from dropping out.
    painter.setRenderHint(QPainter::Antialiasing);
    const QRgb background = mostFrequentColour(picture);
    painter.fillRect(QRect(topLeft, picture.size() * block), QColor(background));
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            const QRgb colour = picture.pixel(x, y);
            int end = x + 1;
            while (end < picture.width() && picture.pixel(end, y) == colour) ++end;
            if (colour != background) {
                painter.fillRect(topLeft.x() + x * block, topLeft.y() + y * block,
                                 (end - x) * block, block, QColor(colour));
            }
            x = end;
        }
    }
}

}  // namespace

bool paintSheet(QPagedPaintDevice& device, const GraphSheet& sheet) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const PageGeometry page =
        layoutPage(QSize(device.width(), device.height()), device.logicalDpiX());
    paintBlocks(painter, sheet.picture, page.graph.topLeft(), page.block);
    QRect caption = page.caption;
    if (sheet.bounds) {
        // The bounds keep the graph where it is and push the caption down below them.
        const plot::BoundFrame frame = plot::boundFrame(*sheet.bounds);
        const QPoint origin = page.graph.topLeft() - QPoint(frame.left, frame.top) * page.block;
        paintBoundTexts(painter, frame, origin, page.block);
        caption.setTop(caption.top() +
                       (frame.height - frame.top - plot::kSurfaceSide) * page.block);
    }
    QFont font = toolkit::programFont();
    font.setPointSizeF(kCaptionPointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     sheet.caption.join(u'\n'));
    return painter.end();
}

std::optional<QString> printSheet(QPrinter& printer, const GraphSheet& sheet) {
    return printPage(printer,
                     [&sheet](QPagedPaintDevice& device) { return paintSheet(device, sheet); });
}

std::optional<QString> printPage(QPrinter& printer, const PagePainter& paint) {
    // The preview paints through an engine of its own; only Qt's PDF engine
    // would write the file.
    const bool intoFile = printer.outputFormat() == QPrinter::PdfFormat &&
                          !printer.outputFileName().isEmpty() &&
                          printer.paintEngine()->type() == QPaintEngine::Pdf;
    if (!intoFile) {
        if (paint(printer) && printer.printerState() != QPrinter::Error) return std::nullopt;
        return QString::fromUtf8(texts::kPrinterFailed);
    }
    const Contents page = pdfPage(printer, paint);
    if (const QString* reason = std::get_if<QString>(&page)) return *reason;
    return writeFile(std::get<QByteArray>(page), printer.outputFileName());
}

Contents pdfPage(const QPrinter& printer, const PagePainter& paint) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    if (!paint(writer)) return QString::fromUtf8(texts::kPageFailed);
    buffer.close();
    return pdf;
}

// Qt's print dialog checks a file to print into by opening it, before anything
// of ours has looked at it: a pipe there blocks the program, a socket is called
// read-only. So the preview's print button opens a print dialog for printers
// only, and the page goes into a file as every other save does, through a
// button of its own just before it.
void takeOverPrinting(QPrintPreviewDialog& preview, QPrinter& printer, const QString& notPrinted,
                      const std::function<void()>& saveAsPdf) {
    auto* tools = preview.findChild<QToolBar*>();
    QAction* qtsPrint = tools ? tools->actions().value(tools->actions().size() - 1) : nullptr;
    if (!qtsPrint) return;
    auto* pdf = new QAction(QString::fromUtf8(texts::kSavePdf).remove(u'&'), tools);
    pdf->setObjectName(QStringLiteral("AlsPdfSpeichern"));
    tools->insertAction(qtsPrint, pdf);
    QObject::connect(pdf, &QAction::triggered, &preview, saveAsPdf);
    QObject::disconnect(qtsPrint, &QAction::triggered, &preview, nullptr);
    QObject::connect(qtsPrint, &QAction::triggered, &preview, [&preview, &printer, notPrinted] {
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            tellFailure(preview, notPrinted, QString::fromUtf8(texts::kNoPrinter),
                        QString::fromUtf8(texts::kUsePdf));
            return;
        }
        QPrintDialog dialog(&printer, &preview);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dialog.exec() != QDialog::Accepted) return;
        if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) pages->print();
        preview.accept();
    });
    // Once shown at its own size, wide enough for the whole tool bar, so that
    // no button hides behind its overflow.
    QTimer::singleShot(0, &preview, [&preview, tools] {
        const int needed = tools->sizeHint().width() + 2 * tools->pos().x();
        if (preview.width() < needed) preview.resize(needed, preview.height());
    });
}

void tellPrintFailure(QWidget& parent, const QPrinter& printer, const QString& notPrinted,
                      const QString& reason) {
    const QString where = printer.outputFileName().isEmpty()
                              ? QString::fromUtf8(texts::kPrinterLine).arg(printer.printerName())
                              : fileLine(printer.outputFileName());
    tellFailure(parent, notPrinted, where, reason);
}

}  // namespace graphexport
