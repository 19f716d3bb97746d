// SPDX-License-Identifier: GPL-3.0-or-later
// A spin-edit step with the value table open beside the main window: the
// table of 21 rows follows the drawing in the paint box's announcement, so its
// update lands in the step's timed part. Read beside spinEditStep of the same
// run: the table may add at most one bare clear to it.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include "Unit1.h"
#include "surfaceshown.h"
#include "toolkit/spinedit.h"
#include "valuetable/tablemodel.h"
#include "valuetable/valuetablewindow.h"

namespace {

void spinEditStepWithTable(benchmark::State& state) {
    MainProgram->show();
    MainProgram->spx2->setText(QStringLiteral("1"));
    MainProgram->spx->setText(QStringLiteral("1"));
    MainProgram->spa->setText(QStringLiteral("1"));
    // The command of the drawing's menu, as Ctrl+T triggers it.
    if (auto* command = MainProgram->findChild<QAction*>(QStringLiteral("Wertetabelle")))
        command->trigger();
    valuetable::ValueTableWindow* table = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<valuetable::ValueTableWindow*>(window)) table = found;
    }
    if (!table) {
        state.SkipWithError("no value table window");
        return;
    }
    QCoreApplication::processEvents();
    if (table->model().rowCount() != 21) state.SkipWithError("the table does not show 21 rows");
    bool up = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(MainProgram->spx2->editor(), &key);
        bench::showSurface(state);
        up = !up;
    }
    table->hide();
    QCoreApplication::processEvents();
}
BENCHMARK(spinEditStepWithTable)->Unit(benchmark::kMicrosecond);

}  // namespace
