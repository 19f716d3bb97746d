// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box on a high-density screen (run once per scale, QT_SCALE_FACTOR
// set by CTest): after every step, whichever rectangle it changed, the picture
// on the screen is exactly the one Qt's nearest-neighbour scaling of the whole
// surface gives, through the box's own blit and through a paint event alike.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>

#include "plot/surface.h"
#include "toolkit/paintbox.h"

namespace {

constexpr plot::Colour kFace = 0x1E2D3C;
constexpr int kSide = plot::Surface::kSize;

qreal requestedScale() {
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class PaintBoxScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(requestedScale(), 1.0) << "QT_SCALE_FACTOR names no high-density scale";
        window.resize(340, 330);
        box->move(13, 7);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
        ASSERT_EQ(box->devicePixelRatioF(), requestedScale());
    }

    // The window's backing store, the pixels on the screen.
    const QImage& screen() const {
        const auto* store = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
        EXPECT_NE(store, nullptr);
        return *store;
    }

    // What showing the surface gave before the box kept an enlarged picture: the
    // whole 301 x 301 image drawn at the box's place by Qt's scaled drawImage,
    // nearest neighbour, onto the window's device pixels.
    QImage qtScaled() const {
        const QImage& on = screen();
        QImage expected(on.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(on.devicePixelRatio());
        expected.fill(Qt::magenta);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QImage picture(reinterpret_cast<const uchar*>(surface->rgb32()), kSide, kSide,
                             kSide * 4, QImage::Format_RGB32);
        painter.drawImage(box->pos(), picture);
        return expected;
    }

    // Device pixels of the screen inside the box that differ from Qt's scaling;
    // at a fractional scale the box's edge pixels are shared with the window's
    // background and are left out.
    int differingPixels() const {
        const QImage& on = screen();
        const QImage expected = qtScaled();
        const qreal scale = on.devicePixelRatio();
        const int left = static_cast<int>(std::ceil(box->x() * scale));
        const int top = static_cast<int>(std::ceil(box->y() * scale));
        const int right = static_cast<int>(std::floor((box->x() + kSide) * scale));
        const int bottom = static_cast<int>(std::floor((box->y() + kSide) * scale));
        int differing = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                differing += (on.pixel(x, y) & 0xFFFFFFu) != (expected.pixel(x, y) & 0xFFFFFFu);
        }
        return differing;
    }

    std::unique_ptr<plot::Surface> surface = std::make_unique<plot::Surface>(kFace);
    QWidget window;
    toolkit::PaintBox* box = new toolkit::PaintBox(*surface, &window);
};

TEST_F(PaintBoxScaleTest, EveryStepShowsExactlyWhatQtsScalingGave) {
    plot::Lattice lattice;
    lattice.columns[0] = lattice.columns[150] = lattice.columns[300] = true;
    lattice.rows[299] = lattice.rows[300] = true;
    struct Step {
        const char* what;
        std::function<void(plot::Surface&)> draw;
    };
    const Step steps[] = {
        {"the first fill", [](plot::Surface& s) { s.fill(); }},
        {"a diagonal",
         [](plot::Surface& s) {
             s.segment({0, 0}, {301, 301});
         }},
        {"a pixel in the corner", [](plot::Surface& s) { s.setPixel(300, 0, plot::kBlue); }},
        {"a fill and a short line at the top",
         [](plot::Surface& s) {
             s.fill();
             s.segment({40, 2}, {60, 5});
         }},
        {"a line at the bottom",
         [](plot::Surface& s) {
             s.segment({200, 290}, {100, 300});
         }},
        {"a fill and a dot",
         [](plot::Surface& s) {
             s.fill();
             s.setPixel(150, 150, 0x123456);
         }},
        {"a lattice along the edges",
         [&lattice](plot::Surface& s) { s.lattice(lattice, plot::kBlue); }},
        {"a fill", [](plot::Surface& s) { s.fill(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.draw(*surface);
        box->refresh();
        settle();
        EXPECT_EQ(differingPixels(), 0) << "after the box's own blit";
        box->repaint();
        EXPECT_EQ(differingPixels(), 0) << "after a paint event of the whole box";
    }
}

// The enlargement is nearest neighbour: at a whole-number scale every surface
// pixel is an exact block of the screen, not only what Qt's scaling would do.
TEST_F(PaintBoxScaleTest, AtAWholeScaleEverySurfacePixelIsABlock) {
    const qreal scale = requestedScale();
    if (scale != std::round(scale)) GTEST_SKIP() << "a fractional scale has no whole blocks";
    const int k = static_cast<int>(scale);
    surface->fill();
    surface->segment({3, 290}, {297, 11});
    surface->setPixel(0, 0, plot::kBlue);
    box->refresh();
    settle();
    const QImage& on = screen();
    int differing = 0;
    for (int y = 0; y < kSide * k; ++y) {
        for (int x = 0; x < kSide * k; ++x) {
            const QRgb shown = on.pixel((box->x() * k) + x, (box->y() * k) + y) & 0xFFFFFFu;
            differing += shown != surface->pixel(x / k, y / k);
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
