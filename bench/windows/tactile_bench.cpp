// SPDX-License-Identifier: GPL-3.0-or-later
// The tactile PDF of a sheet of three curves (a parabola, a sine, a cosine)
// from their sampled pieces to the PDF's bytes, the braille translation of
// every label and key included; the braille library opened once before, as
// the program keeps it. The goal is under 300 ms, the SVG's beside it.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "plot/functions.h"
#include "plot/tactile.h"
#include "tactile/louis.h"
#include "tactile/tactilepdf.h"

namespace {

namespace tt = plot::tactile;

struct Sheet {
    plot::Window window{-10, 10, -10, 10};
    std::vector<plot::CurveFunction> functions{
        plot::Polynomial5{{0, 0, 0, 1, 0, -4}}, plot::Sine{plot::Ext(2), plot::Ext(1)},
        plot::Cosine{plot::Ext(3), plot::Ext::fromRaw(0.5L)}};
};

template <class Write>
void tactileSheet(benchmark::State& state, Write write) {
    std::variant<tactile::Louis, std::string> opened = tactile::Louis::open();
    if (auto* failure = std::get_if<std::string>(&opened)) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const tactile::Louis& louis = std::get<tactile::Louis>(opened);
    const Sheet sheet;
    for (auto _ : state) {
        std::vector<tt::Curve> curves;
        for (const plot::CurveFunction& f : sheet.functions)
            curves.push_back({plot::curveText(f, ","), tt::textureOf(curves.size()),
                              tt::sampledPieces(f, sheet.window)});
        const auto document =
            tt::layOut(curves, sheet.window, "Kurvato-Tastbild",
                       [&louis](std::string_view t) { return louis.translate(t); });
        if (!document) {
            state.SkipWithError("no document");
            return;
        }
        auto bytes = write(*document);
        benchmark::DoNotOptimize(bytes);
    }
}

void tactilePdf(benchmark::State& state) {
    tactileSheet(state, [](const tt::Document& d) { return tactile::pdfOf(d); });
}
BENCHMARK(tactilePdf)->Name("tactile/pdfThreeCurves")->Unit(benchmark::kMillisecond);

void tactileSvg(benchmark::State& state) {
    tactileSheet(state, [](const tt::Document& d) { return tt::svgOf(d); });
}
BENCHMARK(tactileSvg)->Name("tactile/svgThreeCurves")->Unit(benchmark::kMillisecond);

}  // namespace
