// SPDX-License-Identifier: GPL-3.0-or-later
// One move of a coefficient bar in the polynomial dialog, through the real
// widgets: the canonical text written into the edit, the eight texts read,
// init, the 101 samples, the polyline and the repaint of the drawing. Read
// beside the bare clear of the surface that bench/run takes from the same run:
// a held arrow repeats every 50 ms, so a bar change must stay far below that.
#include <benchmark/benchmark.h>

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QScrollBar>
#include <algorithm>
#include <limits>

#include "Unit1.h"
#include "Unit6.h"
#include "surfaceshown.h"

namespace {

// Both windows shown, as a user has them, and every coefficient away from 0, so
// that no term of the polynomial is trivial.
void setUpDialog(int position) {
    MainProgram->show();
    anderepolynome->show();
    QCoreApplication::processEvents();
    Tanderepolynome& d = *anderepolynome;
    for (QScrollBar* bar : {d.ScrollBar1, d.ScrollBar2, d.ScrollBar3, d.ScrollBar4, d.ScrollBar5,
                            d.ScrollBar6, d.ScrollBar7, d.ScrollBar8})
        bar->setValue(position);
}

// An arrow step, alternately up and down, so that every step changes the position.
void barArrowStep(benchmark::State& state) {
    setUpDialog(3);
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
    setUpDialog(3);
    for (auto _ : state) {
        anderepolynome->Button1->click();
        bench::showSurface(state);
    }
}
BENCHMARK(berechnenClick)->Unit(benchmark::kMicrosecond);

}  // namespace
