// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet as a teacher meets it: a curve added and the preview painted
// (under 30 ms), the PDF of a sheet of eight curves written to its file (under
// 200 ms), a sheet file of eight curves opened (under 20 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <optional>

#include "Unit1.h"
#include "plot/showncurve.h"
#include "worksheet/sheetwindow.h"

namespace {

plot::Polynomial7 seven() {
    plot::Polynomial7 p;
    p.c = {plot::Ext::fromRaw(0.01L), 0, plot::Ext::fromRaw(-0.2L), 0, 1, 0, -3, 1};
    return p;
}

// Eight curves of every kind on -5 … 5, as the drawing would have shown them.
std::vector<plot::DrawnCurve> eightCurves() {
    plot::TPlotState state;
    state.xmin = -5, state.xmax = 5, state.ymin = -5, state.ymax = 5;
    const plot::CurveFunction functions[] = {
        plot::Polynomial5{{0, 0, 0, 1, 0, -4}}, plot::Sine{2, 1},   plot::Root{2},
        plot::SineCosine{1, 1, 1, 1},           plot::Cosine{3, 2}, seven(),
        plot::Polynomial5{{1, 0, -5, 0, 4, 0}}, plot::Sine{1, 5}};
    std::vector<plot::DrawnCurve> curves;
    for (const plot::CurveFunction& f : functions) curves.push_back({f, state});
    return curves;
}

worksheet::SheetWindow& freshSheet(const std::optional<QString>& path = std::nullopt) {
    worksheet::SheetWindow& sheet = *worksheet::worksheetOf(*MainProgram);
    if (path) {
        sheet.setFileChoice(
            [path](QWidget&, const QString&) { return std::optional<QString>(*path); });
    }
    while (!sheet.sheet().curves.empty()) sheet.removeCurrent();
    return sheet;
}

void worksheetAddAndPreview(benchmark::State& state) {
    worksheet::SheetWindow& sheet = freshSheet();
    sheet.open();
    QCoreApplication::processEvents();
    auto* preview = sheet.findChild<QWidget*>(QStringLiteral("Vorschau"));
    const std::vector<plot::DrawnCurve> curves = eightCurves();
    // Seven curves on the sheet; the eighth is added and painted, then taken off again.
    for (std::size_t i = 0; i < 7; ++i) sheet.addShown(&curves[i]);
    for (auto _ : state) {
        sheet.addShown(&curves[7]);
        preview->repaint();
        state.PauseTiming();
        sheet.removeCurrent();
        state.ResumeTiming();
    }
    sheet.hide();
}
BENCHMARK(worksheetAddAndPreview)->Name("worksheet/addAndPreview")->Unit(benchmark::kMillisecond);

void worksheetPdfOfEight(benchmark::State& state) {
    QTemporaryDir folder;
    worksheet::SheetWindow& sheet =
        freshSheet(QDir(folder.path()).filePath(QStringLiteral("acht.pdf")));
    for (const plot::DrawnCurve& curve : eightCurves()) sheet.addShown(&curve);
    for (auto _ : state) sheet.savePdf();
}
BENCHMARK(worksheetPdfOfEight)->Name("worksheet/pdfOfEightCurves")->Unit(benchmark::kMillisecond);

void worksheetOpenFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("acht.kurvato"));
    worksheet::SheetWindow& sheet = freshSheet(path);
    for (const plot::DrawnCurve& curve : eightCurves()) sheet.addShown(&curve);
    sheet.saveSheet();
    for (auto _ : state) {
        if (!sheet.openSheetFile(path)) state.SkipWithError("the sheet file did not open");
    }
}
BENCHMARK(worksheetOpenFile)
    ->Name("worksheet/openFileOfEightCurves")
    ->Unit(benchmark::kMillisecond);

}  // namespace
