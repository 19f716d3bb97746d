// SPDX-License-Identifier: GPL-3.0-or-later
// One move of a coefficient bar in the polynomial dialog, through the real
// widgets: the canonical text written into the edit, the eight texts read,
// init, the 101 samples, the polyline and the repaint of the drawing. Read
// beside the bare clear of the surface that bench/run takes from the same run:
// a held arrow repeats every 50 ms, so a bar change must stay far below that.
#include <benchmark/benchmark.h>

#include <QAbstractSlider>
#include <QScrollBar>
#include <algorithm>
#include <limits>

#include "Unit1.h"
#include "Unit6.h"
#include "surfaceshown.h"
#include "windowsteps.h"

namespace {

// An arrow step, alternately up and down, so that every step changes the position.
void barArrowStep(benchmark::State& state) {
    bench::steps::showPolynomialDialog();
    QScrollBar& bar = *anderepolynome->ScrollBar4;
    bool up = true;
    for (auto _ : state) {
        bar.triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                             : QAbstractSlider::SliderSingleStepSub);
        bench::showSurface(state);
        up = !up;
    }
}
BENCHMARK(barArrowStep)->Unit(benchmark::kMicrosecond);

// The same command from "&Berechnen", without the bar and the text in front of it.
void berechnenClick(benchmark::State& state) {
    bench::steps::showPolynomialDialog();
    for (auto _ : state) {
        anderepolynome->Button1->click();
        bench::showSurface(state);
    }
}
BENCHMARK(berechnenClick)->Unit(benchmark::kMicrosecond);

}  // namespace
