// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paintbox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/application.h"

namespace toolkit {

namespace {

// The surface stores 0xRRGGBB; QImage's RGB32 expects 0xFFRRGGBB, and painters
// onto targets with alpha copy the top byte as it stands, which would make the
// drawing transparent there. So the image is a copy with the alpha byte set.
constexpr std::uint32_t kOpaque = 0xFF000000u;

void copySurface(const plot::Surface& surface, QImage& image) {
    const plot::Colour* source = surface.data();
    for (int y = 0; y < plot::Surface::kSize; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < plot::Surface::kSize; ++x) line[x] = kOpaque | *source++;
    }
}

}  // namespace

PaintBox::PaintBox(const plot::Surface& surface, QWidget* parent)
    : QWidget(parent),
      surface_(surface),
      image_(plot::Surface::kSize, plot::Surface::kSize, QImage::Format_RGB32),
      shownGeneration_(surface.generation()) {
    setFixedSize(plot::Surface::kSize, plot::Surface::kSize);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    takeSurface();
}

void PaintBox::refresh() {
    if (surface_.generation() != shownGeneration_) update();
}

QImage PaintBox::image() const {
    QImage shown(plot::Surface::kSize, plot::Surface::kSize, QImage::Format_RGB32);
    copySurface(surface_, shown);
    return shown;
}

void PaintBox::takeSurface() {
    copySurface(surface_, image_);
    shownGeneration_ = surface_.generation();
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (surface_.generation() != shownGeneration_) takeSurface();
    QPainter painter(this);
    // Without SmoothPixmapTransform a high-density screen scales nearest-neighbour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, image_);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const int x = static_cast<int>(std::floor(at.x()));
    const int y = static_cast<int>(std::floor(at.y()));
    reportingFailures([&] { emit mouseMoved(x, y); });
}

}  // namespace toolkit
