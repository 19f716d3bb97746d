// SPDX-License-Identifier: GPL-3.0-or-later
// "Ton als WAV speichern …" in the drawing's context menu: the sweep of the
// curve the drawing shows now, at the explorer's sweep length, as a WAV file.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <utility>

#include "plot/showncurve.h"
#include "soundout/wavsave.h"

class QWidget;

namespace graphexport {
class GraphCommands;
}

namespace graphexplore {

class SoundFileCommand : public QObject {
    Q_OBJECT

public:
    /// `sweepSeconds` is the explorer's sweep length; `noCurve` says that
    /// there is nothing to save.
    SoundFileCommand(QWidget& window, graphexport::GraphCommands& commands,
                     plot::CurveSource shownCurve, std::function<double()> sweepSeconds,
                     std::function<void()> noCurve);

    void save();
    /// Replaces Qt's file dialog for the WAV file, where a test names the file.
    void setFileChoice(soundout::WavSaver::FileChoice choice) {
        saver_.setFileChoice(std::move(choice));
    }

private:
    QWidget& window_;
    plot::CurveSource shownCurve_;
    std::function<double()> sweepSeconds_;
    std::function<void()> noCurve_;
    soundout::WavSaver saver_;
};

}  // namespace graphexplore
