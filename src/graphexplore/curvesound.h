// SPDX-License-Identifier: GPL-3.0-or-later
// What exploring plays: a step's tone, the sweep at the length the user chose,
// the two beeps at the end of the landmarks; through the tone player, which
// says when there is no sound.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "plot/explore.h"
#include "plot/sound.h"
#include "soundout/output.h"

namespace soundout {
class TonePlayer;
}

namespace graphexplore {

class CurveSound : public QObject {
    Q_OBJECT

public:
    explicit CurveSound(QObject& owner, soundout::OutputFactory output);

    void step(const plot::Exploration& exploration, std::int32_t column);
    void sweep(const plot::Exploration& exploration);
    void noFurtherLandmark();
    /// Fades out what plays.
    void stop();

    /// The sweep's length in seconds.
    double sweepSeconds() const;
    /// A shorter or a longer sweep; false where the lengths end.
    bool faster();
    bool slower();

    /// Whether the sweep plays now.
    bool sweeping() const;
    /// Whether a step's tone or the sweep plays now.
    bool sounding() const;

    /// Where the tones go from now on.
    void setOutput(soundout::OutputFactory output);

signals:
    /// No sound comes out, for `reason`; exploring goes on without it.
    void unavailable(const QString& reason);

private:
    void play(plot::sound::StereoBuffer buffer, bool sweep);

    soundout::TonePlayer* player_ = nullptr;
    /// Into the sweep lengths, shortest first: a smaller index is a faster sweep.
    std::size_t lengthIndex_;
    bool sweep_ = false;
};

}  // namespace graphexplore
