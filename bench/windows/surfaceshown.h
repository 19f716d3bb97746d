// SPDX-License-Identifier: GPL-3.0-or-later
// The repaint of the drawing alone, as the event loop gives it after a step:
// first the paint box's own posted call, which paints and flushes its
// rectangle (timed), then, untimed, the rest of the event loop's work, above
// all the window's repaint of the other widgets the step changed.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include "Unit1.h"

namespace bench {

inline void showSurface(benchmark::State& state) {
    QCoreApplication::sendPostedEvents(MainProgram->ksystem, QEvent::MetaCall);
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

}  // namespace bench
