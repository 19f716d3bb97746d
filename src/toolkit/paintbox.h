// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box: shows a 301 x 301 plot::Surface pixel for pixel and reports
// pointer movements over it in its own pixel coordinates.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "plot/surface.h"

class QMouseEvent;
class QPaintEvent;

namespace toolkit {

class PaintBox : public QWidget {
    Q_OBJECT

public:
    /// The surface belongs to the caller and must outlive the paint box.
    explicit PaintBox(const plot::Surface& surface, QWidget* parent = nullptr);

    const plot::Surface& surface() const { return surface_; }

    /// Schedules a repaint if the surface has changed since it was last shown.
    void refresh();

    /// A copy of what the paint box shows: the surface as it stands now, opaque.
    QImage image() const;

signals:
    /// Pointer moved to pixel (x, y) of the surface; also outside it while a
    /// button pressed on the paint box is held. A failure in a handler goes to
    /// the default error report.
    void mouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void takeSurface();

    const plot::Surface& surface_;
    QImage image_;
    std::uint64_t shownGeneration_;
};

}  // namespace toolkit
