// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a main-window spin edit, through the real widgets: the arrow key
// into the spin edit's text, the change handler (function text, init, the 101
// samples, the polyline) and the repaint. A held arrow repeats every 100 ms and
// every typed character redraws, so a step must cost far less than a
// millisecond. Read beside the bare clear of the surface measured in the same
// run (bench::bareClear; counter "fills" where the whole step is timed).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <limits>

#include "Unit1.h"
#include "clearfloor.h"
#include "surfaceshown.h"
#include "threadwakeups.h"
#include "toolkit/spinedit.h"
#include "windowsteps.h"

namespace {

BENCHMARK(bench::bareClear)->Unit(benchmark::kMicrosecond);
BENCHMARK(bench::memsetSurface)->Unit(benchmark::kMicrosecond);

// The step and the repaint of the drawing alone, as the paint box shows it
// first when the event loop is back: its rectangle painted and flushed.
void spinEditStep(benchmark::State& state) {
    bench::steps::showParabola();
    toolkit::SpinEdit& spin = *MainProgram->spx2;
    bool up = true;
    for (auto _ : state) {
        bench::steps::pressArrow(spin, up);
        bench::showSurface(state);
        up = !up;
    }
}
BENCHMARK(spinEditStep)->Unit(benchmark::kMicrosecond);

// The step and everything it leaves to repaint: the drawing, the function text
// and the spin edit's own text.
void spinEditStepWholeWindow(benchmark::State& state) {
    bench::steps::showParabola();
    toolkit::SpinEdit& spin = *MainProgram->spx2;
    bool up = true;
    const long long switches = bench::otherThreadSwitches();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bench::steps::pressArrow(spin, up);
        QCoreApplication::processEvents();
        up = !up;
    }
    bench::reportInFills(state, start);
    bench::reportWakeups(state, switches);
}
BENCHMARK(spinEditStepWholeWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
