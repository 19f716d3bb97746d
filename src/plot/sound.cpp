// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace plot::sound {

namespace {

constexpr double kTickAbovePitch = 2400.0;
constexpr double kTickBelowPitch = 600.0;

// Tone, noise and mark can coincide and add up to 1.15 before panning; quantised() clamps the
// excess. Tone and tick exclude each other, since a tick needs a column outside the picture.
constexpr float kToneLevel = 0.4f;
constexpr float kNoiseLevel = 0.5f;
constexpr float kMarkLevel = 0.25f;
constexpr float kTickLevel = 0.5f;

// Integer arithmetic, multiplied before dividing: 44100 * 60 / 1000 is 2646 frames, while 5 ms and
// 3 ms truncate to 220 and 132.
constexpr std::size_t kStepFrames = kSampleRate * 60 / 1000;
constexpr std::size_t kStepFadeFrames = kSampleRate * 5 / 1000;
constexpr std::size_t kSweepFadeFrames = kSampleRate * 3 / 1000;
constexpr std::size_t kTickFrames = kSampleRate * 3 / 1000;
constexpr std::size_t kMarkAttackFrames = kSampleRate / 1000;
// Outside the picture a sweep ticks at most this often, so that a long stretch
// above it sounds as a row of ticks and not as a buzz.
constexpr std::size_t kTickSpacingFrames = kSampleRate * 50 / 1000;
// The time in which a mark falls to 1/e of its strength, about 661 frames.
constexpr double kMarkDecaySeconds = 0.015;
// The noise is smoothed a little, so that it hisses softly under the tone
// instead of crackling over it.
constexpr float kNoiseSmoothing = 0.05f;

constexpr double kShortestSweep = 0.5;
constexpr double kLongestSweep = 60.0;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

constexpr double kEndPitch = 130.0;
constexpr std::size_t kEndBeepFrames = kSampleRate * 40 / 1000;
constexpr std::size_t kEndGapFrames = kSampleRate * 30 / 1000;

double pitchOf(const TPlotState& state, const Ext& y) {
    const double span = static_cast<double>(state.ymax) - static_cast<double>(state.ymin);
    // Position within the y range, turned into equal pitch ratios for equal distances: halfway
    // gives 200 * sqrt(5), about 447 Hz. An empty or reversed range has no position and takes that
    // middle pitch too.
    const double t = span > 0.0 ? (static_cast<double>(y.value()) - state.ymin) / span : 0.5;
    return kLowestPitch * std::pow(kHighestPitch / kLowestPitch, std::clamp(t, 0.0, 1.0));
}

// Column 0 is heard only on the left, the last only on the right, and the
// loudness stays the same in between (equal power).
double panAngle(double column) {
    // Dividing by the last column's index makes the angle run from 0 to exactly pi/2; the middle
    // column gets 45 degrees, about 0.707 on each side.
    return column / (kExploredColumns - 1) * (std::numbers::pi / 2.0);
}

// A raised-cosine ramp from 0 at `i` = 0 to 1 at `i` = `length`.
float ramp(std::size_t i, std::size_t length) {
    // Also covers a length of 0, which would otherwise divide by zero; very short slots do produce
    // such a fade.
    if (i >= length) return 1.0f;
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                                   static_cast<double>(length)));
}

// How loud a part is at frame `i` of a slot of `frames`: rising from silence
// at the start when it was silent before, falling to exact silence at the end
// when it falls silent after.
float envelope(std::size_t i, std::size_t frames, std::size_t fade, bool fadeIn, bool fadeOut) {
    float e = 1.0f;
    if (fadeIn) e = std::min(e, ramp(i, fade));
    // Counted back from the last frame, so that frame gets ramp 0. Needs i < frames, or the
    // unsigned difference wraps round.
    if (fadeOut) e = std::min(e, ramp(frames - 1 - i, fade));
    return e;
}

bool sounds(const ExploredColumn& c) {
    return c.kind == ColumnKind::Value;
}
bool hisses(const ExploredColumn& c) {
    // Implies sounds(), so the noise accompanies a tone; y = 0 does not hiss.
    return c.kind == ColumnKind::Value && c.y < Ext(0);
}
bool outside(const ExploredColumn& c) {
    return c.kind == ColumnKind::Above || c.kind == ColumnKind::Below;
}

// What carries over from one column to the next, so that the tone and the
// noise go on without a jump.
struct Voice {
    double phase = 0.0;
    float noise = 0.0f;
    // Must not be zero: the xorshift below maps zero to itself. Being fixed, it makes the same
    // exploration give the same samples each time.
    std::uint32_t seed = 0x9E3779B9u;

    float nextNoise() {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        // Maps the 32-bit value to -1 ... 1; the next line is a low-pass that moves 5 % of the way
        // towards it, so the noise stays in that range.
        const float white = static_cast<float>(seed) / 2147483648.0f - 1.0f;
        noise += kNoiseSmoothing * (white - noise);
        return noise;
    }
};

// How one column is played in its slot: fade in frames, angles in radians. The defaults suit a
// column standing alone, fading at both ends; stepTone keeps them, sweep sets them from the
// neighbours.
struct Piece {
    const ExploredColumn* column = nullptr;
    bool marked = false;
    bool ticks = false;
    bool toneFadeIn = true;
    bool toneFadeOut = true;
    bool noiseFadeIn = true;
    bool noiseFadeOut = true;
    std::size_t fade = 0;
    double angleFrom = 0.0;
    double angleTo = 0.0;
};

// Adds the sound of one column to `out` (interleaved, `frames` frames).
void render(const Piece& piece, const TPlotState& state, Voice& voice, float* out,
            std::size_t frames) {
    const ExploredColumn& column = *piece.column;
    // An undefined column leaves the mix untouched, even when it carries a landmark, and does not
    // advance the voice.
    if (column.kind == ColumnKind::Undefined || frames == 0) return;
    const bool tone = sounds(column);
    const bool noise = hisses(column);
    const double step = tone ? kTwoPi * pitchOf(state, column.y) / kSampleRate : 0.0;
    // Matters only when the piece ticks; for a column inside the picture the value goes unused.
    const double tickStep = kTwoPi *
                            (column.kind == ColumnKind::Above ? kTickAbovePitch : kTickBelowPitch) /
                            kSampleRate;
    const std::size_t tickFrames = std::min(kTickFrames, frames);
    const double markStep = kTwoPi * kMarkPitch / kSampleRate;
    // Factor per frame, so the decay costs one multiplication a frame instead of an exponential.
    const double markDecay = std::exp(-1.0 / (kMarkDecaySeconds * kSampleRate));
    const std::size_t markFade = std::min(kMarkAttackFrames, frames / 4);
    double markGain = 1.0;
    for (std::size_t i = 0; i < frames; ++i) {
        float s = 0.0f;
        if (tone) {
            s += kToneLevel * envelope(i, frames, piece.fade, piece.toneFadeIn, piece.toneFadeOut) *
                 static_cast<float>(std::sin(voice.phase));
            voice.phase += step;
            // One subtraction is enough: at no more than 1000 Hz a step is a small part of a turn.
            if (voice.phase >= kTwoPi) voice.phase -= kTwoPi;
        }
        if (noise)
            s += kNoiseLevel *
                 envelope(i, frames, piece.fade, piece.noiseFadeIn, piece.noiseFadeOut) *
                 voice.nextNoise();
        if (piece.ticks && i < tickFrames) {
            // The squared sine window starts at zero and returns almost to it, so a tick needs no
            // fade and carries no phase into the next slot.
            const double window = std::sin(std::numbers::pi * static_cast<double>(i) /
                                           static_cast<double>(tickFrames));
            s += kTickLevel *
                 static_cast<float>(window * window * std::sin(tickStep * static_cast<double>(i)));
        }
        if (piece.marked) {
            // Fades at both ends whatever the neighbours do, because a mark does not ring on into
            // the next column.
            s += kMarkLevel * envelope(i, frames, markFade, true, true) *
                 static_cast<float>(markGain * std::sin(markStep * static_cast<double>(i)));
            markGain *= markDecay;
        }
        // The last frame stops just short of angleTo, where the next column begins, so the panning
        // moves on without a jump.
        const double angle = piece.angleFrom + (piece.angleTo - piece.angleFrom) *
                                                   static_cast<double>(i) /
                                                   static_cast<double>(frames);
        out[2 * i] += s * static_cast<float>(std::cos(angle));
        out[2 * i + 1] += s * static_cast<float>(std::sin(angle));
    }
}

bool hasLandmark(const Exploration& exploration, std::int32_t column) {
    // Searches the whole list and so needs no order, unlike the forward walk in sweep().
    return std::any_of(exploration.landmarks.begin(), exploration.landmarks.end(),
                       [column](const Landmark& l) { return l.column == column; });
}

StereoBuffer quantised(const std::vector<float>& mix) {
    StereoBuffer buffer;
    buffer.samples.resize(mix.size());
    std::transform(mix.begin(), mix.end(), buffer.samples.begin(), [](float v) {
        // Clamping comes first, since a mix of 1.15 would not fit 16 bits; scaling by 32767 keeps
        // both signs symmetric.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    });
    return buffer;
}

std::size_t sweepFrames(double seconds) {
    // Must precede the clamp, which would pass NaN through to lround. Infinity also ends up as the
    // shortest sweep, not the longest.
    if (!std::isfinite(seconds)) seconds = kShortestSweep;
    return static_cast<std::size_t>(
        std::lround(std::clamp(seconds, kShortestSweep, kLongestSweep) * kSampleRate));
}

}  // namespace

Slot sweepSlot(std::int32_t column, double seconds) {
    const std::size_t total = sweepFrames(seconds);
    const auto at = [total](std::int32_t c) {
        // Each slot ends where the next begins, and the last ends at `total`; the rounding only
        // makes lengths differ by a frame, leaving no gap or overlap.
        return total * static_cast<std::size_t>(c) / kExploredColumns;
    };
    const std::int32_t c = std::clamp<std::int32_t>(column, 0, kExploredColumns - 1);
    return {at(c), at(c + 1) - at(c)};
}

StereoBuffer stepTone(const Exploration& exploration, std::int32_t column) {
    std::vector<float> mix(2 * kStepFrames, 0.0f);
    // A column out of range yields a full-length silent buffer, not an empty one.
    if (column < 0 || column >= kExploredColumns) return quantised(mix);
    const ExploredColumn& at = exploration.columns[static_cast<std::size_t>(column)];
    Piece piece;
    piece.column = &at;
    piece.marked = hasLandmark(exploration, column);
    piece.ticks = outside(at);
    piece.fade = kStepFadeFrames;
    piece.angleFrom = piece.angleTo = panAngle(column);
    // A fresh voice for each step, so a column sounds the same whichever one was heard before.
    Voice voice;
    render(piece, exploration.state, voice, mix.data(), kStepFrames);
    return quantised(mix);
}

StereoBuffer sweep(const Exploration& exploration, double seconds) {
    // Sized by the same sweepFrames() that sweepSlot() divides up; render() writes through a bare
    // pointer and relies on the slots fitting.
    std::vector<float> mix(2 * sweepFrames(seconds), 0.0f);
    Voice voice;
    std::size_t lastTick = 0;
    const auto& columns = exploration.columns;
    // This iterator only moves forward, so the landmarks must be sorted by column; several on one
    // column give a single mark.
    auto landmark = exploration.landmarks.begin();
    for (std::int32_t c = 0; c < kExploredColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const Slot slot = sweepSlot(c, seconds);
        const ExploredColumn& at = columns[i];
        const ExploredColumn* before = c > 0 ? &columns[i - 1] : nullptr;
        const ExploredColumn* after = c + 1 < kExploredColumns ? &columns[i + 1] : nullptr;
        Piece piece;
        piece.column = &at;
        while (landmark != exploration.landmarks.end() && landmark->column < c) ++landmark;
        piece.marked = landmark != exploration.landmarks.end() && landmark->column == c;
        // The first column outside ticks at once, the next ones at the spacing.
        const bool firstOutside = !before || !outside(*before);
        piece.ticks = outside(at) && (firstOutside || slot.first - lastTick >= kTickSpacingFrames);
        // Only a tick that sounds restarts the spacing. With 2205 frames required, the next one
        // falls on the first slot starting at least that far on.
        if (piece.ticks) lastTick = slot.first;
        // Where the neighbour sounds too, there is no fade: the shared voice carries the phase
        // across the border.
        piece.toneFadeIn = !before || !sounds(*before);
        piece.toneFadeOut = !after || !sounds(*after);
        piece.noiseFadeIn = !before || !hisses(*before);
        piece.noiseFadeOut = !after || !hisses(*after);
        // A quarter of the slot at most, so that fading in and fading out do not overlap.
        piece.fade = std::min(kSweepFadeFrames, slot.frames / 4);
        piece.angleFrom = panAngle(c);
        // Held at the last column, because an angle beyond pi/2 would make the left channel
        // negative.
        piece.angleTo = panAngle(std::min(c + 1, kExploredColumns - 1));
        render(piece, exploration.state, voice, mix.data() + 2 * slot.first, slot.frames);
    }
    return quantised(mix);
}

StereoBuffer endTone() {
    std::vector<float> mix(2 * (2 * kEndBeepFrames + kEndGapFrames), 0.0f);
    const double step = kTwoPi * kEndPitch / kSampleRate;
    const float centre = static_cast<float>(std::cos(std::numbers::pi / 4.0));
    for (const std::size_t start : {std::size_t{0}, kEndBeepFrames + kEndGapFrames}) {
        for (std::size_t i = 0; i < kEndBeepFrames; ++i) {
            const float s = kToneLevel * envelope(i, kEndBeepFrames, kStepFadeFrames, true, true) *
                            static_cast<float>(std::sin(step * static_cast<double>(i)));
            mix[2 * (start + i)] = s * centre;
            mix[2 * (start + i) + 1] = s * centre;
        }
    }
    return quantised(mix);
}

StereoBuffer fadedTail(const StereoBuffer& buffer, std::size_t from) {
    const std::size_t frames = buffer.samples.size() / 2;
    const std::size_t length = from < frames ? std::min(kStopFadeFrames, frames - from) : 0;
    StereoBuffer tail;
    tail.samples.reserve(2 * length);
    for (std::size_t i = 0; i < length; ++i) {
        const float gain = 1.0f - ramp(i + 1, length);
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const float v = buffer.samples[2 * (from + i) + channel] * gain;
            tail.samples.push_back(static_cast<std::int16_t>(std::lround(v)));
        }
    }
    return tail;
}

std::vector<std::uint8_t> wavFile(const StereoBuffer& buffer) {
    constexpr std::uint32_t kChannels = 2;
    constexpr std::uint32_t kBytesPerSample = 2;
    // The format stores sizes in 32 bits; the longest sweep, 60 s at 176400 bytes a second, needs
    // 10584000.
    const auto dataBytes = static_cast<std::uint32_t>(buffer.samples.size() * kBytesPerSample);
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk, 8 for the data
    // chunk's head. The writes below must add up to exactly this size.
    std::vector<std::uint8_t> file(44 + static_cast<std::size_t>(dataBytes));
    std::size_t at = 0;
    const auto text = [&](std::string_view word) {
        for (const char c : word) file[at++] = static_cast<std::uint8_t>(c);
    };
    const auto le = [&](std::uint32_t v, int bytes) {
        // Lowest byte first by shifting, so the result does not depend on the machine's byte
        // order.
        for (int b = 0; b < bytes; ++b) file[at++] = static_cast<std::uint8_t>(v >> (8 * b));
    };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the data.
    le(36 + dataBytes, 4);
    text("WAVEfmt ");
    le(16, 4);
    le(1, 2);  // PCM
    le(kChannels, 2);
    le(kSampleRate, 4);
    le(kSampleRate * kChannels * kBytesPerSample, 4);
    le(kChannels * kBytesPerSample, 2);
    le(8 * kBytesPerSample, 2);
    text("data");
    le(dataBytes, 4);
    // Going through the unsigned type keeps the two's complement bits: -1 is written as FF FF.
    for (const std::int16_t s : buffer.samples) le(static_cast<std::uint16_t>(s), 2);
    return file;
}

}  // namespace plot::sound
