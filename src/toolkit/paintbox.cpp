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
#include <cstring>
#include <memory>
#include <utility>

#include "plot/enlarge.h"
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

constexpr plot::Area kWholeSurface{0, 0, plot::Surface::kSize, plot::Surface::kSize};

QRect rectOf(const plot::Area& a) {
    return {a.left, a.top, a.right - a.left, a.bottom - a.top};
}

// A whole-number scale of 2 or more, else 0 (scale 1, or a fractional scale
// that Qt's own nearest-neighbour scaling serves).
int wholeScale(qreal scale) {
    const int whole = qRound(scale);
    return whole >= 2 && scale == whole ? whole : 0;
}

}  // namespace

PaintBox::PaintBox(const plot::Surface& surface, QWidget* parent)
    : QWidget(parent),
      surface_(surface),
      shown_(viewOf(surface)),
      shownGeneration_(surface.generation()),
      shownArea_(kWholeSurface),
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

const QImage& PaintBox::picture(qreal scale, plot::Area& changed) {
    const std::uint64_t now = surface_.generation();
    const plot::Area drawn = surface_.drawnArea();
    changed = now == shownGeneration_ ? plot::Area{} : unite(shownArea_, drawn);
    const int whole = wholeScale(scale);
    if (whole == 0) return shown_;
    const int side = plot::Surface::kSize * whole;
    plot::Area renewed = unite(enlargedArea_, drawn);
    if (enlarged_.width() != side) {
        enlarged_ = QImage(side, side, QImage::Format_RGB32);
        enlarged_.setDevicePixelRatio(whole);
        renewed = kWholeSurface;
    } else if (now == enlargedGeneration_) {
        return enlarged_;
    }
    plot::enlarge(surface_.rgb32(), renewed, whole,
                  reinterpret_cast<std::uint32_t*>(enlarged_.bits()),
                  static_cast<std::size_t>(enlarged_.bytesPerLine()) / sizeof(std::uint32_t));
    enlargedGeneration_ = now;
    enlargedArea_ = drawn;
    return enlarged_;
}

// `area` in surface pixels, the paint box at `at` of the painter's device. An
// image of the device's own scale is blitted as it stands, the area alone; the
// surface on a screen of fractional scale is drawn whole through the clip, as Qt
// scales it, so that no cut edge rounds another way.
void PaintBox::draw(QPainter& painter, const QPoint& at, const QRect& area, const QImage& image) {
    // Without SmoothPixmapTransform Qt scales nearest-neighbour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal scale = image.devicePixelRatio();
    if (scale == painter.device()->devicePixelRatio()) {
        painter.drawImage(QPointF(at + area.topLeft()), image,
                          QRectF(area.x() * scale, area.y() * scale, area.width() * scale,
                                 area.height() * scale));
        return;
    }
    painter.setClipRect(area.translated(at));
    painter.drawImage(at, image);
}

// A painter on a device of scale k maps through a scaling transform, and Qt's
// raster engine then copies even an image of the device's own scale pixel by
// pixel through its scaling loop (at --scale 4 about 0.8 ms for the whole box).
// Where the backing store is an image of the picture's scale, the rectangle is
// copied row by row instead: our pixels are opaque, so in any 32-bit layout
// with the alpha byte on top (RGB32, ARGB32, premultiplied or not) their bits
// are what a painter would write.
bool PaintBox::blitInDevicePixels(QPaintDevice& device, const QPoint& at, const QRect& area,
                                  const QImage& image) {
    auto* store = dynamic_cast<QImage*>(&device);
    const qreal scale = image.devicePixelRatio();
    if (store == nullptr || store->devicePixelRatio() != scale || !store->isDetached())
        return false;
    const QImage::Format format = store->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    const int k = static_cast<int>(scale);
    const QRect source(area.topLeft() * k, area.size() * k);
    const QRect target(at * k + source.topLeft(), source.size());
    if (!QRect(QPoint(), store->size()).contains(target)) return false;
    const auto bytes = static_cast<std::size_t>(source.width()) * sizeof(std::uint32_t);
    uchar* to = store->bits() + static_cast<qsizetype>(target.y()) * store->bytesPerLine() +
                static_cast<qsizetype>(target.x()) * 4;
    const uchar* from = image.constBits() +
                        static_cast<qsizetype>(source.y()) * image.bytesPerLine() +
                        static_cast<qsizetype>(source.x()) * 4;
    for (int row = 0; row < source.height(); ++row) {
        std::memcpy(to, from, bytes);
        to += store->bytesPerLine();
        from += image.bytesPerLine();
    }
    return true;
}

void PaintBox::noteShown() {
    shownGeneration_ = surface_.generation();
    shownArea_ = surface_.drawnArea();
}

// A repaint through the window's repaint manager would paint and flush every
// widget that is waiting for it (the texts that the same keystroke changed,
// and the group boxes under them); this one paints the changed rectangle of
// the paint box's own part of the window's backing store with one blit.
// Nothing overlaps the paint box and it is opaque, so the rectangle is its
// picture alone. (The explorer's cursor, a child, follows every redraw itself.)
bool PaintBox::paintNow() {
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    QWindow* handle = top->windowHandle();
    if (!isVisible() || !updatesEnabled() || store == nullptr || handle == nullptr ||
        !handle->isExposed() || store->size() != top->size()) {
        return false;
    }
    plot::Area changed;
    const QImage& image = picture(devicePixelRatioF(), changed);
    if (!changed.empty()) {
        const QPoint at = mapTo(top, QPoint());
        const QRect area = rectOf(changed);
        const QRegion region(area.translated(at));
        store->beginPaint(region);
        if (!blitInDevicePixels(*store->paintDevice(), at, area, image)) {
            QPainter painter(store->paintDevice());
            draw(painter, at, area, image);
        }
        store->endPaint();
        store->flush(region, handle);
    }
    noteShown();
    return true;
}

void PaintBox::paintEvent(QPaintEvent* event) {
    plot::Area changed;
    const QImage& image = picture(devicePixelRatioF(), changed);
    const QRect area = event->rect().intersected(rect());
    {
        QPainter painter(this);
        draw(painter, QPoint(), area, image);
    }
    if (changed.empty() || area.contains(rectOf(changed))) {
        noteShown();
    } else {
        update(rectOf(changed));
    }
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
