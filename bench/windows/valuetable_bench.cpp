// SPDX-License-Identifier: GPL-3.0-or-later
// A spin-edit step with the value table of 21 rows open beside the main
// window, read beside the same step without it in the same run. The table
// follows once the drawing is on the screen: the step's own time (to the
// drawing shown) may grow by at most one bare clear; the whole step, with the
// table's update and repaint, shows what the table costs in all.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <chrono>

#include "Unit1.h"
#include "clearfloor.h"
#include "surfaceshown.h"
#include "toolkit/spinedit.h"
#include "valuetable/tablemodel.h"
#include "valuetable/valuetablewindow.h"

namespace {

// x^2 + x + 1 drawn, the table opened by its command as Ctrl+T does; nothing
// when it did not open with its 21 rows.
valuetable::ValueTableWindow* openTable(benchmark::State& state) {
    MainProgram->show();
    MainProgram->spx2->setText(QStringLiteral("1"));
    MainProgram->spx->setText(QStringLiteral("1"));
    MainProgram->spa->setText(QStringLiteral("1"));
    if (auto* command = MainProgram->findChild<QAction*>(QStringLiteral("Wertetabelle")))
        command->trigger();
    QCoreApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* table = qobject_cast<valuetable::ValueTableWindow*>(window);
        if (table && table->isVisible() && table->model().rowCount() == 21) return table;
    }
    state.SkipWithError("the value table did not open with 21 rows");
    return nullptr;
}

void pressArrow(bool up) {
    QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(MainProgram->spx2->editor(), &key);
}

void closeTable(valuetable::ValueTableWindow& table) {
    table.hide();
    QCoreApplication::processEvents();
}

void spinEditStepWithTable(benchmark::State& state) {
    valuetable::ValueTableWindow* table = openTable(state);
    if (!table) return;
    bool up = true;
    for (auto _ : state) {
        pressArrow(up);
        bench::showSurface(state);
        up = !up;
    }
    closeTable(*table);
}
BENCHMARK(spinEditStepWithTable)->Unit(benchmark::kMicrosecond);

void spinEditStepWholeWindowWithTable(benchmark::State& state) {
    valuetable::ValueTableWindow* table = openTable(state);
    if (!table) return;
    bool up = true;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pressArrow(up);
        QCoreApplication::processEvents();
        up = !up;
    }
    bench::reportInFills(state, start);
    closeTable(*table);
}
BENCHMARK(spinEditStepWholeWindowWithTable)->Unit(benchmark::kMicrosecond);

}  // namespace
