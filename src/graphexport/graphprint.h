// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page: the graph as exact blocks of printer dots, its caption below,
// the window's bounds beside it where the sheet carries them.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "graphexport/saveflow.h"
#include "plot/drawingrecord.h"

class QPagedPaintDevice;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace graphexport {

/// What a page shows, taken when the print command starts.
struct GraphSheet {
    QImage picture;
    QStringList caption;
    /// Written at the ends of the axes, outside the graph; none, none are written.
    std::optional<plot::Window> bounds;
};

/// Paints the sheet onto the one page of a printer or a PDF writer; false when
/// the device cannot start or the painting fails.
bool paintSheet(QPagedPaintDevice& device, const GraphSheet& sheet);

/// Prints the sheet. Printed into a PDF file, the page is made in memory and
/// written as writeFile does, so that a failure leaves an existing file whole.
/// Returns the reason (German) when it fails.
std::optional<QString> printSheet(QPrinter& printer, const GraphSheet& sheet);

/// Paints one page onto the device it is given; false when it cannot.
using PagePainter = std::function<bool(QPagedPaintDevice&)>;

/// Prints what `paint` paints onto one page, as printSheet does: into a PDF file
/// through the program's writer, else onto the printer.
std::optional<QString> printPage(QPrinter& printer, const PagePainter& paint);

/// What `paint` paints as a PDF page, made in memory, on the printer's paper and
/// at its resolution; what the print preview saves as a PDF file.
Contents pdfPage(const QPrinter& printer, const PagePainter& paint);

/// Every print preview of the program: its print button offers printers only
/// (where there is none, a box over the preview, headed `notPrinted`, says so
/// and how to keep the page), "Als PDF speichern …" just before it runs
/// `saveAsPdf`, and the preview opens wide enough for its whole tool bar.
void takeOverPrinting(QPrintPreviewDialog& preview, QPrinter& printer, const QString& notPrinted,
                      const std::function<void()>& saveAsPdf);

/// The box a failed print shows over `parent`: `notPrinted`, the printer or
/// file it went to, the reason.
void tellPrintFailure(QWidget& parent, const QPrinter& printer, const QString& notPrinted,
                      const QString& reason);

}  // namespace graphexport
