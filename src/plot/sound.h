// SPDX-License-Identifier: GPL-3.0-or-later
// The explored curve as sound: a short tone per column (pitch from y on a
// logarithmic scale, panned with x, a soft noise while y is negative, silence
// where undefined, a tick outside the picture, a mark at a landmark) and the
// sweep over all columns; computed here, played elsewhere.
#pragma once

#include <cstdint>
#include <vector>

#include "plot/explore.h"

namespace plot::sound {

inline constexpr int kSampleRate = 44100;

/// 16-bit samples, interleaved left, right.
struct StereoBuffer {
    std::vector<std::int16_t> samples;
};

/// The tone of one step to `column`, about 60 ms.
StereoBuffer stepTone(const Exploration& exploration, std::int32_t column);

/// All columns from left to right in about `seconds`.
StereoBuffer sweep(const Exploration& exploration, double seconds = 3.0);

/// The buffer as a WAV file (RIFF, PCM, 16 bit, stereo, kSampleRate).
std::vector<std::uint8_t> wavFile(const StereoBuffer& buffer);

}  // namespace plot::sound
