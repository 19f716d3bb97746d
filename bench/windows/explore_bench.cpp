// SPDX-License-Identifier: GPL-3.0-or-later
// One step of the explorer, through the real widgets: the arrow key into the
// explored drawing, the cursor placed, the readout written, the focus event of
// the column's item sent and its tone handed to the player. Read beside the
// bare clear of the surface measured in the same run (bench::bareClear).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <memory>

#include "Unit1.h"
#include "clearfloor.h"
#include "graphexplore/curvesound.h"
#include "graphexplore/graphexplorer.h"
#include "soundout/output.h"
#include "toolkit/spinedit.h"

namespace {

// Takes the tones and drops them: the step's cost, not the sound server's.
class Nowhere : public soundout::Output {
public:
    std::optional<QString> write(const std::uint8_t*, std::size_t) override { return {}; }
    void flush() override {}
    std::optional<QString> drain() override { return {}; }
};

graphexplore::GraphExplorer& exploredParabola() {
    MainProgram->show();
    QCoreApplication::processEvents();
    MainProgram->spx2->setText(QStringLiteral("1"));
    QCoreApplication::processEvents();
    auto& explorer = *MainProgram->ksystem->findChild<graphexplore::GraphExplorer*>();
    explorer.sound().setOutput([] {
        return soundout::Opened{std::make_unique<Nowhere>(), QString(), false};
    });
    if (!explorer.exploring()) explorer.enter();
    QCoreApplication::processEvents();
    return explorer;
}

// Right and Left by turns, so that every step moves; each one ends when the
// screen reader has been told and the tone is playing.
void exploreStep(benchmark::State& state) {
    graphexplore::GraphExplorer& explorer = exploredParabola();
    int told = 0;
    const auto connection = QObject::connect(&explorer, &graphexplore::GraphExplorer::told,
                                             [&told](QAccessibleInterface*) { ++told; });
    bool right = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(MainProgram->ksystem, &key);
        right = !right;
    }
    QObject::disconnect(connection);
    if (told < state.iterations()) state.SkipWithError("a step told the screen reader nothing");
    explorer.leave();
}
BENCHMARK(exploreStep)->Unit(benchmark::kMicrosecond);

}  // namespace
