// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paintbox.h"

#include <QBackingStore>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <cmath>
#include <memory>
#include <utility>

#include "toolkit/application.h"

namespace toolkit {

namespace {

// The surface keeps its pixels opaque (alpha byte 0xFF) in RGB32's layout, so
// painters onto targets with alpha copy them as they stand.
QImage viewOf(const plot::Surface& surface) {
    constexpr int kBytesPerLine = plot::Surface::kSize * static_cast<int>(sizeof(std::uint32_t));
    return QImage(reinterpret_cast<const uchar*>(surface.rgb32()), plot::Surface::kSize,
                  plot::Surface::kSize, kBytesPerLine, QImage::Format_RGB32);
}

}  // namespace

PaintBox::PaintBox(const plot::Surface& surface, QWidget* parent)
    : QWidget(parent),
      surface_(surface),
      shown_(viewOf(surface)),
      shownGeneration_(surface.generation()),
      announcedGeneration_(surface.generation()) {
    setFixedSize(plot::Surface::kSize, plot::Surface::kSize);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PaintBox::image() const {
    return shown_.copy();
}

void PaintBox::refresh() {
    const std::uint64_t now = surface_.generation();
    if ((now == shownGeneration_ && now == announcedGeneration_) || showPending_) return;
    showPending_ = true;
    // Posted at normal priority, it comes before the window's own update
    // request, which Qt posts at low priority.
    QMetaObject::invokeMethod(this, &PaintBox::showChanged, Qt::QueuedConnection);
}

void PaintBox::showChanged() {
    showPending_ = false;
    if (surface_.generation() != shownGeneration_ && !paintNow()) update();
    if (surface_.generation() != announcedGeneration_) {
        announcedGeneration_ = surface_.generation();
        emit changed();
    }
}

// A repaint through the window's repaint manager would paint and flush every
// widget that is waiting for it (the texts that the same keystroke changed,
// and the group boxes under them); this one touches the paint box's own
// rectangle of the window's backing store. Nothing overlaps the paint box and
// it is opaque, so the rectangle is its picture alone.
bool PaintBox::paintNow() {
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    QWindow* handle = top->windowHandle();
    if (!isVisible() || !updatesEnabled() || store == nullptr || handle == nullptr ||
        !handle->isExposed() || store->size() != top->size()) {
        return false;
    }
    const QPoint at = mapTo(top, QPoint());
    const QRegion area(QRect(at, size()));
    store->beginPaint(area);
    {
        QPainter painter(store->paintDevice());
        render(&painter, at, QRegion(), {});
    }
    store->endPaint();
    store->flush(area, handle);
    return true;
}

void PaintBox::paintEvent(QPaintEvent*) {
    shownGeneration_ = surface_.generation();
    QPainter painter(this);
    // Without SmoothPixmapTransform a high-density screen scales nearest-neighbour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, shown_);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const int x = static_cast<int>(std::floor(at.x()));
    const int y = static_cast<int>(std::floor(at.y()));
    reportingFailures([&] { emit mouseMoved(x, y); });
}

void followRedraws(PaintBox& drawing, QObject& follower, std::function<bool()> wanted,
                   std::function<void()> follow) {
    auto pending = std::make_shared<bool>(false);
    auto run = [pending, follow = std::move(follow)] {
        *pending = false;
        follow();
    };
    QObject::connect(&drawing, &PaintBox::changed, &follower,
                     [&follower, pending, wanted = std::move(wanted), run = std::move(run)] {
                         if (*pending || !wanted()) return;
                         *pending = true;
                         QMetaObject::invokeMethod(&follower, run, Qt::QueuedConnection);
                     });
}

}  // namespace toolkit
