// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page: the graph as exact blocks of printer dots, its caption below.
#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>

class QPainter;
class QPrinter;

namespace graphexport {

/// What a page shows, taken when the print command starts.
struct GraphSheet {
    QImage picture;
    QStringList caption;
};

/// Fills a `block` x `block` square per pixel of `picture`, one rectangle per
/// run of equal pixels in a row. Rectangles rather than an image, because a
/// PDF stores colour images as JPEG, which would blur every edge.
void paintBlocks(QPainter& painter, const QImage& picture, QPoint topLeft, int block);

/// Paints the sheet onto one page; false when the printer cannot start or
/// ends in an error.
bool printSheet(QPrinter& printer, const GraphSheet& sheet);

}  // namespace graphexport
