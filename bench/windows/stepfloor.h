// SPDX-License-Identifier: GPL-3.0-or-later
// The least work a window step can do and still leave the same window on the
// screen: the changed texts put in place without their handlers (the widgets
// repaint themselves as for any new text), the curve's floor (bench/curvefloor.h)
// drawn into pixels of its own, its changed rectangle enlarged or copied
// straight into the paint box's place of the window's backing store and
// flushed, then the event loop's repaint of the rest. What the step's texts
// become is learnt from the real step beforehand, outside any timing. A test
// holds the screen after a floor step equal to the screen after the real one.
#pragma once

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "curvefloor.h"
#include "plot/enlarge.h"

namespace bench::floor {

/// What a step leaves in one text or bar, learnt from the real step.
struct TextAfter {
    QLineEdit* edit;
    QString text;
};
struct LabelAfter {
    QLabel* label;
    QString text;
};
struct BarAfter {
    QScrollBar* bar;
    int value;
};

/// One state a window step leads to, and the curve it shows.
struct WindowState {
    std::vector<TextAfter> texts;
    std::vector<LabelAfter> labels;
    std::vector<BarAfter> bars;
    std::function<plot::Area(const Frame&, Pixels&)> curve;
};

/// The bounds a window's edits hold, as the texts the frame is made from.
struct Bounds {
    std::string xmin, xmax, ymin, ymax;
    plot::BoundTexts texts() const { return {xmin, xmax, ymin, ymax}; }
};

template <class F>
std::function<plot::Area(const Frame&, Pixels&)> curveOf(const F& f) {
    const auto g = floorOf(f);
    return [g](const Frame& frame, Pixels& pixels) { return curve(frame, pixels, g); };
}

/// Copies `area` of the pixels into the paint box's place in its window's backing
/// store, enlarged to the store's whole-number scale, and flushes it. False where
/// the store is no image of 32-bit pixels of such a scale.
inline bool blit(const Pixels& pixels, const plot::Area& area, QWidget& box) {
    QWidget* top = box.window();
    QBackingStore* store = top->backingStore();
    if (store == nullptr) return false;
    const QPoint at = box.mapTo(top, QPoint());
    const QRect rect(at.x() + area.left, at.y() + area.top, area.right - area.left,
                     area.bottom - area.top);
    // The store's image is its paint device only between beginPaint and endPaint.
    store->beginPaint(QRegion(rect));
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    const qreal scale = image == nullptr ? 0 : image->devicePixelRatio();
    const int k = static_cast<int>(scale);
    const bool fits = image != nullptr && image->depth() == 32 && image->isDetached() && k >= 1 &&
                      k == scale &&
                      QRect(QPoint(), image->size()).contains(QRect(at * k, box.size() * k));
    if (fits && !area.empty()) {
        const auto stride = static_cast<std::size_t>(image->bytesPerLine()) / sizeof(std::uint32_t);
        auto* origin = reinterpret_cast<std::uint32_t*>(image->bits()) +
                       static_cast<std::size_t>(at.y() * k) * stride +
                       static_cast<std::size_t>(at.x() * k);
        plot::enlarge(pixels.data(), area, k, origin, stride);
    }
    store->endPaint();
    if (fits && !area.empty()) store->flush(QRegion(rect), top->windowHandle());
    return fits;
}

/// A window step at its floor, between prepared states.
class WindowStepFloor {
public:
    WindowStepFloor(QWidget& box, const Bounds& bounds)
        : box_(box), frame_(frameOf(bounds.texts())), pixels_(std::make_unique<Pixels>()) {}

    /// Puts `state` on the screen whole, as the real program shows it now, so
    /// that the next steps change only what a step changes.
    bool start(const WindowState& state) {
        state.curve(frame_, *pixels_);
        return blit(*pixels_, {0, 0, plot::Surface::kSize, plot::Surface::kSize}, box_);
    }

    /// The part of the step to `state` that ends when the drawing is on the
    /// screen: the texts in place, the drawing shown; the rest not yet repainted.
    bool draw(const WindowState& state) {
        for (const TextAfter& t : state.texts) {
            const QSignalBlocker quiet(t.edit);
            t.edit->setText(t.text);
        }
        for (const LabelAfter& l : state.labels) l.label->setText(l.text);
        for (const BarAfter& b : state.bars) {
            const QSignalBlocker quiet(b.bar);
            b.bar->setValue(b.value);
        }
        return blit(*pixels_, state.curve(frame_, *pixels_), box_);
    }

    /// The step to `state` whole: false where the screen cannot be reached.
    bool step(const WindowState& state) {
        const bool shown = draw(state);
        QCoreApplication::processEvents();
        return shown;
    }

private:
    QWidget& box_;
    Frame frame_;
    std::unique_ptr<Pixels> pixels_;
};

}  // namespace bench::floor
