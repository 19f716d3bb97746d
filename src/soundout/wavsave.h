// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the sweep as a WAV file, through the program's one save flow: the same
// dialog, the same one-step writing and the same messages as every other save.
#pragma once

#include <cstdint>
#include <vector>

#include "graphexport/saveflow.h"

class QWidget;

namespace soundout {

class WavSaver {
public:
    using FileChoice = graphexport::FileSaver::FileChoice;

    WavSaver();

    /// Asks for a file and writes `wav` to it; says in a box what failed.
    /// True when the file was written.
    bool save(QWidget& parent, const std::vector<std::uint8_t>& wav);

    /// Replaces Qt's file dialog, where a test names the file itself.
    void setFileChoice(FileChoice choice) { saver_.setFileChoice(std::move(choice)); }

private:
    graphexport::FileSaver saver_;
};

}  // namespace soundout
