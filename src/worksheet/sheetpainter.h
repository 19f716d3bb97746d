// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's page drawn with Qt's painter, onto a PDF, a printer's page, an
// image for the clipboard or the preview: exactly the layout's geometry.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

#include "plot/sheetlayout.h"

class QPagedPaintDevice;
class QPainter;

namespace worksheet {

/// Draws `layout` with `dotsPerMm` device dots per millimetre, the page's
/// top-left corner at the painter's origin. The device's logical resolution
/// must be those dots, so that fonts come out at their size.
void paintLayout(QPainter& painter, const plot::PageLayout& layout, double dotsPerMm);

/// The page onto one page of a printer or PDF writer, scaled to its paper if
/// that differs; false when painting could not start.
bool paintPage(QPagedPaintDevice& device, const plot::PageLayout& layout);

/// The page as a vector PDF (A4, fonts embedded); nothing when it could not be made.
std::optional<QByteArray> pdfDocument(const plot::PageLayout& layout, const QString& title);

/// The part of the page inside `area` (millimetres) at `dotsPerMm`, white behind.
QImage pageImage(const plot::PageLayout& layout, const plot::PageRect& area, double dotsPerMm);

}  // namespace worksheet
