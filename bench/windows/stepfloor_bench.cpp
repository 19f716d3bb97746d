// SPDX-License-Identifier: GPL-3.0-or-later
// Each window step timed whole (the step and the repaint that follows when the
// event loop is back) beside its floor (floor/…, bench/windows/stepfloor.h),
// and the floor of the part of a step that ends with the drawing on the screen
// (bench::showSurface), beside the cases that time that part alone. The whole
// steps count the other threads' wake-ups (counter "wakeups").
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "Unit1.h"
#include "stepfloor.h"
#include "threadwakeups.h"
#include "windowsteps.h"

namespace {

using bench::steps::WindowStep;

void wholeStep(benchmark::State& state, WindowStep (*make)()) {
    const WindowStep step = make();
    bool up = true;
    const long long switches = bench::otherThreadSwitches();
    for (auto _ : state) {
        step.real(up);
        up = !up;
    }
    bench::reportWakeups(state, switches);
    if (!up) step.real(false);
}

// `whole`: the floor of the whole step; otherwise of its part up to the drawing shown. The
// program's screen is put right again afterwards, its texts left as they were.
void floorStep(benchmark::State& state, WindowStep (*make)(), bool whole) {
    const WindowStep step = make();
    bench::floor::WindowStepFloor floor(*MainProgram->ksystem, bench::steps::mainWindowBounds());
    if (!floor.start(step.states[0])) {
        state.SkipWithError("the backing store is no image of a whole-number scale");
        return;
    }
    bool up = true;
    for (auto _ : state) {
        const bench::floor::WindowState& next = step.states[up ? 1 : 0];
        if (whole) {
            floor.step(next);
        } else {
            floor.draw(next);
        }
        up = !up;
    }
    floor.step(step.states[0]);
    MainProgram->ksystem->update();
    QCoreApplication::processEvents();
}

BENCHMARK_CAPTURE(floorStep, spinEditStepWholeWindow, bench::steps::spinEditStep, true)
    ->Name("floor/spinEditStepWholeWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(floorStep, spinEditStep, bench::steps::spinEditStep, false)
    ->Name("floor/spinEditStep")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(wholeStep, barArrowStepWholeWindow, bench::steps::barArrowStep)
    ->Name("barArrowStepWholeWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(floorStep, barArrowStepWholeWindow, bench::steps::barArrowStep, true)
    ->Name("floor/barArrowStepWholeWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(floorStep, barArrowStep, bench::steps::barArrowStep, false)
    ->Name("floor/barArrowStep")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(wholeStep, berechnenClickWholeWindow, bench::steps::berechnenClick)
    ->Name("berechnenClickWholeWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(floorStep, berechnenClickWholeWindow, bench::steps::berechnenClick, true)
    ->Name("floor/berechnenClickWholeWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(floorStep, berechnenClick, bench::steps::berechnenClick, false)
    ->Name("floor/berechnenClick")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
