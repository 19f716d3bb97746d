// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the sweep as a WAV file, with the same dialog, the same one-step
// writing and the same messages as saving the graph as a picture.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace soundout {

class WavSaver {
public:
    /// Asks where to save, given a suggested path; nothing when cancelled.
    using FileChoice = std::function<std::optional<QString>(QWidget& parent, const QString&)>;

    WavSaver();

    /// Asks for a file and writes `wav` to it; says in a box what failed.
    /// True when the file was written.
    bool save(QWidget& parent, const std::vector<std::uint8_t>& wav);

    /// Replaces Qt's file dialog, where a test names the file itself.
    void setFileChoice(FileChoice choice) { fileChoice_ = std::move(choice); }

private:
    FileChoice fileChoice_;
    /// Where the last save went, for the next one in this run.
    QString folder_;
};

/// Qt's own save dialog for a WAV file with `suggestion` preset.
std::optional<QString> askWhereToSaveWav(QWidget& parent, const QString& suggestion);

}  // namespace soundout
