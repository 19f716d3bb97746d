// SPDX-License-Identifier: GPL-3.0-or-later
// The explored curve as sound: a short tone per column (pitch from y on a
// logarithmic scale, panned with x, a soft noise while y is negative, silence
// where undefined, a tick outside the picture, a mark at a landmark) and the
// sweep over all columns; computed here, played elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plot/explore.h"

namespace plot::sound {

inline constexpr int kSampleRate = 44100;
/// The pitch at the lower and at the upper bound of y, and the bell of a landmark.
inline constexpr double kLowestPitch = 200.0;
inline constexpr double kHighestPitch = 1000.0;
inline constexpr double kMarkPitch = 1568.0;
/// The sweep's length until the user chooses another, in seconds.
inline constexpr double kUsualSweepSeconds = 3.0;
/// How long a sound stopped in the middle takes to fall silent: 5 ms.
inline constexpr std::size_t kStopFadeFrames = kSampleRate * 5 / 1000;

/// 16-bit samples, interleaved left, right.
struct StereoBuffer {
    std::vector<std::int16_t> samples;
};

/// Where a column's sound lies in a sweep of `seconds`: its first frame and
/// how many frames it has (a frame is one left and one right sample).
struct Slot {
    std::size_t first = 0;
    std::size_t frames = 0;
};
Slot sweepSlot(std::int32_t column, double seconds = kUsualSweepSeconds);

/// The tone of one step to `column`, about 60 ms.
StereoBuffer stepTone(const Exploration& exploration, std::int32_t column);

/// All columns from left to right in about `seconds` (held to 0.5 … 60).
StereoBuffer sweep(const Exploration& exploration, double seconds = kUsualSweepSeconds);

/// Said with the word that there is no further landmark that way: two short
/// low beeps in the middle, below every step's pitch and unlike any step.
StereoBuffer endTone();

/// What follows frame `from` of `buffer` for kStopFadeFrames (less at
/// its end), falling to exact silence: played after a stop, so that the sound
/// ends without a click.
StereoBuffer fadedTail(const StereoBuffer& buffer, std::size_t from);

/// The buffer as a WAV file (RIFF, PCM, 16 bit, stereo, kSampleRate).
std::vector<std::uint8_t> wavFile(const StereoBuffer& buffer);

}  // namespace plot::sound
