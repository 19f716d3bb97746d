// SPDX-License-Identifier: GPL-3.0-or-later
// The value table at its largest: 10001 rows of a curve computed, and written
// as the tab-separated text a copy puts on the clipboard. Both must stay far
// below what a user notices as a freeze (20 ms for the rows, 100 ms for the copy).
#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "plot/valuetable.h"

namespace {

// A sine on -1000 … 1000 at the step 0.2: the cap's 10001 rows.
plot::DrawnCurve widestSine() {
    plot::DrawnCurve curve{plot::Sine{plot::Ext(3), plot::Ext::fromRaw(0.5L)}, {}};
    curve.state.xmin = -1000;
    curve.state.xmax = 1000;
    return curve;
}

plot::Ext fifth() {
    return std::get<plot::Ext>(plot::readStep("0.2", "."));
}

void valueTableRows(benchmark::State& state) {
    const plot::DrawnCurve curve = widestSine();
    for (auto _ : state) {
        auto rows = plot::tableRows(curve, fifth());
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(valueTableRows)->Name("valueTable/rows10001")->Unit(benchmark::kMillisecond);

void valueTableCopyText(benchmark::State& state) {
    const auto rows = std::get<std::vector<plot::TableRow>>(plot::tableRows(widestSine(), fifth()));
    for (auto _ : state) {
        std::string text = plot::tabText(rows, ",");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(valueTableCopyText)->Name("valueTable/tabText10001")->Unit(benchmark::kMillisecond);

}  // namespace
