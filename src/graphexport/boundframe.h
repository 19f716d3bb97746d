// SPDX-License-Identifier: GPL-3.0-or-later
// The four bounds of the window written beside an exported graph, in a margin
// of their own, so that the picture itself stays exactly the surface.
#pragma once

#include <QImage>
#include <QPointF>

#include "plot/vectorpicture.h"

class QPainter;

namespace graphexport {

/// Writes the frame's bound texts; a pixel of the picture is `unit` device
/// pixels and the frame's top-left corner lies at `origin`.
void paintBoundTexts(QPainter& painter, const plot::BoundFrame& frame, QPointF origin, qreal unit);

/// `picture`, the surface enlarged by `factor`, unchanged inside a white frame
/// that carries the bounds of `window`, every measure of the frame enlarged alike.
QImage framedWithBounds(const QImage& picture, const plot::Window& window, int factor);

}  // namespace graphexport
