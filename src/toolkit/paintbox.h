// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box: shows a 301 x 301 plot::Surface pixel for pixel and reports
// pointer movements over it in its own pixel coordinates.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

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

    /// The picture as the paint box shows it now, 301 x 301 in Format_RGB32:
    /// a copy of its own, unchanged by later drawing.
    QImage image() const;

    /// If the surface has changed since it was last shown, shows it as soon as
    /// the event loop is back: the rectangle of it that changed alone is painted and
    /// put on the screen, before and apart from the other widgets' repaints.
    /// Any number of calls in one handler show the surface once.
    void refresh();

signals:
    /// Pointer moved to pixel (x, y) of the surface; also outside it while a
    /// button pressed on the paint box is held. A failure in a handler goes to
    /// the default error report.
    void mouseMoved(int x, int y);
    /// The surface changed and is now shown: once per handler that drew, when
    /// the event loop is back, after its pixels are on the screen.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showChanged();
    bool paintNow();
    /// The image to blit for the surface as it stands, and the area (in surface
    /// pixels) where it differs from what was last shown.
    const QImage& picture(qreal scale, plot::Area& changed);
    void draw(QPainter& painter, const QPoint& at, const QRect& area, const QImage& image);
    static bool blitInDevicePixels(QPaintDevice& device, const QPoint& at, const QRect& area,
                                   const QImage& image);
    void noteShown();

    const plot::Surface& surface_;
    // The surface's own memory seen as an image: nothing is copied to show it.
    const QImage shown_;
    // On a screen of whole-number scale 2 or more, the surface enlarged by our own
    // nearest-neighbour blocks, renewed where it changed and blitted unscaled.
    QImage enlarged_;
    std::uint64_t enlargedGeneration_ = 0;
    plot::Area enlargedArea_;
    std::uint64_t shownGeneration_;
    plot::Area shownArea_;
    std::uint64_t announcedGeneration_;
    bool showPending_ = false;
};

/// How a module beside the drawing learns of a redraw: `follow` runs once the
/// event loop is back after the drawing said it changed, behind the events
/// already waiting (the repaint of what else the same step changed), so that
/// the step's picture comes no later for the module being there. While
/// `wanted` says no it does not run; redraws that come faster than that share
/// one run. It ends with `follower`.
void followRedraws(PaintBox& drawing, QObject& follower, std::function<bool()> wanted,
                   std::function<void()> follow);

}  // namespace toolkit
