// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window benchmarks inside the program's own application object, with
// its seven windows created as at start-up, on the offscreen platform unless
// the environment names another.
#include <benchmark/benchmark.h>

#include "WindowSet.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    createWindows();
    benchmark::RunSpecifiedBenchmarks();
    destroyWindows();
    benchmark::Shutdown();
    return 0;
}
