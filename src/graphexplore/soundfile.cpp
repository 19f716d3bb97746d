// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexplore/soundfile.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "graphexplore/modetexts.h"
#include "graphexport/graphcommands.h"
#include "plot/explore.h"
#include "plot/sound.h"
#include "toolkit/text.h"

namespace graphexplore {

SoundFileCommand::SoundFileCommand(QWidget& window, graphexport::GraphCommands& commands,
                                   plot::CurveSource shownCurve,
                                   std::function<double()> sweepSeconds,
                                   std::function<void()> noCurve)
    : QObject(&window),
      window_(window),
      shownCurve_(std::move(shownCurve)),
      sweepSeconds_(std::move(sweepSeconds)),
      noCurve_(std::move(noCurve)) {
    setObjectName(QStringLiteral("TonDatei"));
    QAction& action =
        commands.addCommand("TonSpeichern", toolkit::fromUtf8(texts::kSaveSound), QKeySequence());
    connect(&action, &QAction::triggered, this, &SoundFileCommand::save);
}

void SoundFileCommand::save() {
    const plot::DrawnCurve* curve = shownCurve_();
    if (!curve) {
        noCurve_();
        return;
    }
    // What the drawing shows now, also while an explored one is older.
    const plot::Exploration shown = plot::explore(*curve);
    saver_.save(window_, plot::sound::wavFile(plot::sound::sweep(shown, sweepSeconds_())));
}

}  // namespace graphexplore
