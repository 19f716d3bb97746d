// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the explored curve's tones on a thread of its own, in short blocks, so
// that a new tone replaces the old at once and a stop is heard at once; says
// once when there is no sound, and never holds up the windows.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <thread>

#include "plot/sound.h"
#include "soundout/output.h"

namespace soundout {

class TonePlayer : public QObject {
    Q_OBJECT

public:
    /// Nothing is opened or started before the first play.
    explicit TonePlayer(OutputFactory output, QObject* parent = nullptr);
    /// Stops; a sound server that no longer answers does not hold it up.
    ~TonePlayer() override;

    /// Replaces whatever plays now; returns at once.
    void play(plot::sound::StereoBuffer buffer);
    /// Fades out within plot::sound::kStopFadeFrames after what the server has
    /// queued, so that no click is heard; returns at once.
    void stop();
    /// From play until the buffer is heard to its end, stopped or replaced.
    bool playing() const;

signals:
    /// Once when no sound comes out, and once more each time sound that came
    /// out stops coming (the server went away); the player goes on silently.
    void unavailable(const QString& reason);
    /// A buffer was heard to its end (not when it was stopped or replaced).
    void finished();

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace soundout
