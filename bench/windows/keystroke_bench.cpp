// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a main-window spin edit, through the real widgets: the arrow key
// into the spin edit's text, the change handler (function text, init, the 101
// samples, the polyline) and the repaint. A held arrow repeats every 100 ms and
// every typed character redraws, so a step must cost far less than a
// millisecond. Read beside the bare clear of the surface measured in the same
// run (bench::bareClear; counter "fills" where the whole step is timed).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <limits>

#include "Unit1.h"
#include "clearfloor.h"
#include "surfaceshown.h"
#include "threadwakeups.h"
#include "toolkit/spinedit.h"

namespace {

BENCHMARK(bench::bareClear)->Unit(benchmark::kMicrosecond);
BENCHMARK(bench::memsetSurface)->Unit(benchmark::kMicrosecond);

// The main window shown, as a user has it, with x^2 + x + 1 drawn, so that the
// curve crosses the surface and leaves it at the top.
toolkit::SpinEdit& shownPolynomial() {
    MainProgram->show();
    QCoreApplication::processEvents();
    MainProgram->spx2->setText(QStringLiteral("1"));
    MainProgram->spx->setText(QStringLiteral("1"));
    MainProgram->spa->setText(QStringLiteral("1"));
    QCoreApplication::processEvents();
    return *MainProgram->spx2;
}

// The arrow key as it reaches the spin edit's text, alternately Up and Down,
// so that every step changes the text and redraws.
void pressArrow(toolkit::SpinEdit& spin, bool up) {
    QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(spin.editor(), &key);
}

// The step and the repaint of the drawing alone, as the paint box shows it
// first when the event loop is back: its rectangle painted and flushed.
void spinEditStep(benchmark::State& state) {
    toolkit::SpinEdit& spin = shownPolynomial();
    bool up = true;
    for (auto _ : state) {
        pressArrow(spin, up);
        bench::showSurface(state);
        up = !up;
    }
}
BENCHMARK(spinEditStep)->Unit(benchmark::kMicrosecond);

// The step and everything it leaves to repaint: the drawing, the function text
// and the spin edit's own text.
void spinEditStepWholeWindow(benchmark::State& state) {
    toolkit::SpinEdit& spin = shownPolynomial();
    bool up = true;
    const long long switches = bench::otherThreadSwitches();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pressArrow(spin, up);
        QCoreApplication::processEvents();
        up = !up;
    }
    bench::reportInFills(state, start);
    bench::reportWakeups(state, switches);
}
BENCHMARK(spinEditStepWholeWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
