// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' floor of each window step (bench/windows/stepfloor.h) leaves
// exactly the screen the real step leaves: every pixel of the window's backing
// store, after a step up and after a step back. Otherwise a floor could be
// cheap by showing less, and every ratio read against it would lie.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include "bench/windows/stepfloor.h"
#include "bench/windows/windowsteps.h"
#include "windowset.h"

namespace {

// The window's backing store, the pixels on the screen, as a copy.
QImage screenOf(QWidget& window) {
    const auto* store = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return store == nullptr ? QImage() : store->copy();
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

class StepFloorTest : public windowtest::WindowSetTest {};

TEST_F(StepFloorTest, LeavesTheScreenOfTheRealStep) {
    struct Case {
        const char* name;
        bench::steps::WindowStep (*make)();
        QWidget* (*window)();
    };
    const Case cases[] = {
        {"spin-edit step", bench::steps::spinEditStep,
         [] { return static_cast<QWidget*>(MainProgram); }},
        {"bar step, main window", bench::steps::barArrowStep,
         [] { return static_cast<QWidget*>(MainProgram); }},
        {"bar step, dialog", bench::steps::barArrowStep,
         [] { return static_cast<QWidget*>(anderepolynome); }},
        {"Berechnen", bench::steps::berechnenClick,
         [] { return static_cast<QWidget*>(MainProgram); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bench::steps::WindowStep step = c.make();
        QWidget& window = *c.window();
        const QImage before = screenOf(window);
        ASSERT_FALSE(before.isNull()) << "the backing store is no image";
        step.real(true);
        const QImage realUp = screenOf(window);
        step.real(false);
        const QImage realDown = screenOf(window);

        bench::floor::WindowStepFloor floor(*MainProgram->ksystem,
                                            bench::steps::mainWindowBounds());
        ASSERT_TRUE(floor.start(step.states[0]));
        ASSERT_TRUE(floor.step(step.states[1]));
        EXPECT_EQ(differingPixels(screenOf(window), realUp), 0) << "after the step up";
        ASSERT_TRUE(floor.step(step.states[0]));
        EXPECT_EQ(differingPixels(screenOf(window), realDown), 0) << "after the step back";
        // The part up to the drawing shown, then the rest of the repaint.
        ASSERT_TRUE(floor.draw(step.states[1]));
        QCoreApplication::processEvents();
        EXPECT_EQ(differingPixels(screenOf(window), realUp), 0) << "after the drawing's part";
        floor.step(step.states[0]);
    }
}

// A step that changes nothing on the screen would leave the floor nothing to do.
TEST_F(StepFloorTest, TheStepsChangeTheDrawing) {
    for (auto make : {bench::steps::spinEditStep, bench::steps::barArrowStep}) {
        const bench::steps::WindowStep step = make();
        const QImage before = MainProgram->ksystem->image();
        step.real(true);
        EXPECT_NE(MainProgram->ksystem->image(), before);
        step.real(false);
        EXPECT_EQ(MainProgram->ksystem->image(), before);
    }
}

}  // namespace
