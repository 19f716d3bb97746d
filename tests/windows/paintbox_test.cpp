// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box: pixel-exact showing of its surface, repainting only after a
// change, pointer movements in surface pixels.
#include "toolkit/paintbox.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "plot/extended.h"
#include "plot/surface.h"
#include "windowset.h"

namespace {

using windowtest::EventCounter;

// The colour reads 0xRRGGBB, and its three channels differ, so swapped channels would show up as a
// mismatch. The tests OR in 0xFF000000 to get the opaque ARGB value that QImage::pixel() returns.
constexpr plot::Colour kFace = 0x1E2D3C;

// A window that knows when it is repainting its widgets as one.
class SyncingWindow : public QWidget {
public:
    bool syncing = false;

protected:
    bool event(QEvent* event) override {
        // Qt repaints the pending widgets of a top-level window while it handles UpdateRequest. A
        // paint event delivered inside the base call below therefore finds `syncing` true, and one
        // delivered outside it finds false.
        if (event->type() != QEvent::UpdateRequest) return QWidget::event(event);
        syncing = true;
        const bool handled = QWidget::event(event);
        syncing = false;
        return handled;
    }
};

// Names the watched widgets in the order they are painted, and whether the
// window was repainting all its pending widgets at the time.
class PaintOrder : public QObject {
public:
    // Both arguments are kept as references, so the window and the list must outlive this filter;
    // the test declares them before it.
    PaintOrder(const SyncingWindow& window, QStringList& painted)
        : window_(window), painted_(painted) {}

protected:
    // A filter sees the event before the widget does, so the list follows the order of delivery.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QString name =
                qobject_cast<QLabel*>(watched) ? QStringLiteral("label") : QStringLiteral("box");
            painted_.push_back(window_.syncing ? name + QStringLiteral(" with the window") : name);
        }
        // False passes the event on, so that the widget still paints itself.
        return false;
    }

private:
    const SyncingWindow& window_;
    QStringList& painted_;
};

class PaintBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.installEventFilter(&counter);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // The filter was installed before show(), so the first paint is counted. Waiting for it,
        // settling and then zeroing the count leaves each test to count just its own repaints.
        ASSERT_TRUE(QTest::qWaitFor([this] { return counter.count > 0; }));
        settle();
        counter.count = 0;
    }

    static void settle() {
        // Handling one event can post another, so several passes are made. A surplus repaint thus
        // gets its chance to arrive before a test compares the count.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    // The picture painted onto a target with alpha, where a pixel that is not
    // opaque would let the transparent background through.
    QImage shown() {
        QImage target(box.size(), QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        // render() sends the box a paint event of its own, which the counter sees too, so a test
        // that counts repaints should not call this in between.
        box.render(&target);
        return target;
    }

    // The box refers to this surface instead of owning one, so the surface is declared first and
    // destroyed after it.
    plot::Surface surface{kFace};
    toolkit::PaintBox box{surface};
    EventCounter counter{QEvent::Paint};
};

TEST_F(PaintBoxTest, Is301PixelsSquareWithTheCrossHair) {
    EXPECT_EQ(box.size(), QSize(301, 301));
    // Equal minimum and maximum sizes are what keeps the user from resizing the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.cursor().shape(), Qt::CrossCursor);
    // Without mouse tracking Qt delivers moves only while a button is held down.
    EXPECT_TRUE(box.hasMouseTracking());
    EXPECT_EQ(&box.surface(), &surface);
}

TEST_F(PaintBoxTest, ShowsTheSurfacePixelForPixelAndOpaque) {
    const QImage before = shown();
    ASSERT_EQ(before.size(), QSize(301, 301));
    // ASSERT stops at the first wrong pixel; EXPECT could report all 90601 of them.
    for (int y = 0; y < 301; ++y) {
        for (int x = 0; x < 301; ++x)
            ASSERT_EQ(before.pixel(x, y), 0xFF000000u | kFace) << x << "," << y;
    }
    struct Dot {
        int x, y;
        plot::Colour colour;
    };
    // The four corners catch a picture that is shifted or cut by a pixel, as 300 is the last index
    // of 301. The dot at (150, 149) lies off the diagonal, so swapped coordinates would miss it.
    const Dot dots[] = {{0, 0, plot::kBlack},
                        {300, 0, plot::kBlue},
                        {0, 300, plot::kWhite},
                        {300, 300, 0x123456},
                        {150, 149, 0xFEDCBA}};
    for (const Dot& d : dots) surface.setPixel(d.x, d.y, d.colour);
    box.refresh();
    const QImage after = shown();
    for (const Dot& d : dots) {
        EXPECT_EQ(after.pixel(d.x, d.y), 0xFF000000u | d.colour) << d.x << "," << d.y;
    }
    // (1, 0) and (150, 150) each touch a dot. Scaling or smoothing would bleed colour into them.
    EXPECT_EQ(after.pixel(1, 0), 0xFF000000u | kFace);
    EXPECT_EQ(after.pixel(150, 150), 0xFF000000u | kFace);
}

TEST_F(PaintBoxTest, ImageIsTheShownPictureAndKeepsIt) {
    surface.setPixel(300, 300, 0x123456);
    const QImage picture = box.image();
    ASSERT_EQ(picture.size(), QSize(301, 301));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    // QImage treats pictures of different formats as unequal, so the rendered one is converted
    // first.
    EXPECT_EQ(picture, shown().convertToFormat(QImage::Format_RGB32));
    // Filling with the default colour, white, changes the surface after the picture was taken. The
    // old picture must keep its pixels, while a new image() shows white at once, without a
    // refresh().
    surface.fill();
    EXPECT_EQ(picture.pixel(300, 300), 0xFF123456u) << "later drawing reached the copy";
    EXPECT_EQ(picture.pixel(0, 0), 0xFF000000u | kFace);
    EXPECT_EQ(box.image().pixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(PaintBoxTest, RepaintsOnlyAfterTheSurfaceChanged) {
    windowtest::ShowCounter shows(box);
    box.refresh();
    settle();
    EXPECT_EQ(shows.count, 0) << "repainted an unchanged surface";

    surface.setPixel(10, 10, plot::kBlack);
    surface.setPixel(11, 10, plot::kBlack);
    box.refresh();
    box.refresh();
    EXPECT_EQ(windowtest::shownPixel(box, 11, 10), 0xFF000000u | kFace)
        << "shown inside the handler";
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows.count > 0; }));
    settle();
    EXPECT_EQ(shows.count, 1);
    EXPECT_EQ(windowtest::shownPixel(box, 11, 10), 0xFF000000u);

    box.refresh();
    settle();
    EXPECT_EQ(shows.count, 1) << "repainted again without a change";
}

// What reaches the screen after a change, not only what a fresh paint of the
// whole box gives: the blit of the changed rectangle leaves no stale pixel,
// also where the drawing before was larger than the one after.
TEST_F(PaintBoxTest, TheScreenHoldsTheSurfaceAfterEveryChange) {
    struct Step {
        const char* what;
        void (*draw)(plot::Surface&);
    };
    const Step steps[] = {
        {"the first fill", [](plot::Surface& s) { s.fill(); }},
        {"a long segment",
         [](plot::Surface& s) {
             s.segment({0, 0}, {300, 250});
         }},
        {"a fill and one pixel",
         [](plot::Surface& s) {
             s.fill();
             s.setPixel(150, 150, plot::kBlue);
         }},
        {"a corner", [](plot::Surface& s) { s.setPixel(300, 300, 0x123456); }},
        {"a fill", [](plot::Surface& s) { s.fill(); }},
    };
    for (const Step& step : steps) {
        step.draw(surface);
        box.refresh();
        settle();
        int differing = 0;
        for (int y = 0; y < 301; ++y) {
            for (int x = 0; x < 301; ++x)
                differing += (windowtest::shownPixel(box, x, y) & 0xFFFFFFu) != surface.pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << step.what;
    }
}

TEST_F(PaintBoxTest, ReportsPointerMovesInSurfacePixels) {
    QSignalSpy moves(&box, &toolkit::PaintBox::mouseMoved);
    // (0, 0) itself cannot be given: QTest takes a null point for the widget's centre.
    const QPoint points[] = {{0, 1}, {151, 149}, {300, 300}, {300, 0}, {7, 290}};
    for (const QPoint& p : points) QTest::mouseMove(&box, p);
    // Asserted first, because the loop below indexes one recorded signal for each point.
    ASSERT_EQ(moves.size(), static_cast<qsizetype>(std::size(points)));
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const QList<QVariant>& args = moves[static_cast<qsizetype>(i)];
        EXPECT_EQ(args.at(0).toInt(), points[i].x());
        EXPECT_EQ(args.at(1).toInt(), points[i].y());
    }
}

TEST_F(PaintBoxTest, FailureOfAMoveHandlerIsReportedAndMovesGoOn) {
    int moves = 0;
    QObject::connect(&box, &toolkit::PaintBox::mouseMoved, [&moves](int x, int) {
        ++moves;
        // Just the move to x = 0 throws. The second move, to x = 5, shows that the box still
        // delivers moves after the failure, and the list of reports must hold one entry for the
        // two moves.
        if (x == 0) throw plot::ArithmeticError(plot::FailureKind::InvalidOperation);
    });
    QStringList reports;
    windowtest::ModalWatch watch([&reports](QWidget& modal) {
        auto* report = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(report, nullptr);
        reports.push_back(report->text());
        // The text is read before this click, which closes the message and lets the first
        // mouseMove() return.
        report->button(QMessageBox::Ok)->click();
    });
    QTest::mouseMove(&box, QPoint(0, 5));
    QTest::mouseMove(&box, QPoint(5, 5));
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(reports, QStringList{QString::fromUtf8("Ungültige Gleitkommaoperation.")});
}

// In a window with other widgets: a label whose text the same handler changed
// waits for the window's own repaint, which comes after the surface is shown.
TEST(PaintBoxInWindow, ShowsTheSurfaceBeforeAndApartFromOtherPendingRepaints) {
    plot::Surface surface{kFace};
    SyncingWindow window;
    toolkit::PaintBox box{surface, &window};
    QLabel label(QStringLiteral("before"), &window);
    label.setGeometry(310, 0, 80, 20);
    window.resize(400, 310);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

    QStringList painted;
    PaintOrder order(window, painted);
    box.installEventFilter(&order);
    label.installEventFilter(&order);
    // The box's own blit comes with no paint event; it says changed() once its
    // pixels are on the screen.
    QObject::connect(&box, &toolkit::PaintBox::changed, &window, [&] {
        painted.push_back(windowtest::shownPixel(box, 1, 0) == 0xFF000000u
                              ? QStringLiteral("box")
                              : QStringLiteral("box unseen"));
    });
    label.setText(QStringLiteral("after"));
    surface.setPixel(0, 0, plot::kBlack);
    box.refresh();
    surface.setPixel(1, 0, plot::kBlack);
    box.refresh();
    EXPECT_TRUE(painted.isEmpty()) << "painted inside the handler";
    EXPECT_TRUE(QTest::qWaitFor([&] { return painted.size() >= 2; }));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(painted.join(QStringLiteral(", ")).toStdString(), "box, label with the window");
    EXPECT_EQ(box.grab().toImage().pixel(1, 0), 0xFF000000u);
}

}  // namespace
