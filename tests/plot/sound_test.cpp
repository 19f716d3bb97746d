// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "handexploration.h"
#include "plot/functions.h"

namespace plot::sound {
namespace {

using plot::testing::handExploration;
using plot::testing::kTens;

// Left plus right of `frames` frames from `first`.
std::vector<double> mono(const StereoBuffer& b, std::size_t first, std::size_t frames) {
    // Samples are interleaved: frame n has its left value at 2n and its right value at 2n + 1. The
    // range asked for must lie inside the buffer, as nothing here checks it.
    std::vector<double> m(frames);
    for (std::size_t i = 0; i < frames; ++i)
        m[i] = static_cast<double>(b.samples[2 * (first + i)]) + b.samples[2 * (first + i) + 1];
    return m;
}

// The power of `signal` at frequency `f` (Goertzel).
double powerAt(const std::vector<double>& signal, double f) {
    // Twice the cosine of the phase step per sample, the one coefficient the recurrence below
    // needs.
    const double k = 2.0 * std::cos(2.0 * std::numbers::pi * f / kSampleRate);
    double s1 = 0.0, s2 = 0.0;
    for (const double v : signal) {
        const double s0 = v + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // This is the squared magnitude, not divided by the signal's length, so two results compare
    // fairly only over equally many frames.
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The strongest frequency between 150 and 1100 Hz, to a hundredth of a hertz.
double pitch(const std::vector<double>& signal) {
    // Scans a range and keeps the first frequency with the greatest power. Since `most` starts
    // below zero, even a silent signal gives a result, namely `from`, so a pitch alone doesn't
    // prove that there is sound.
    const auto best = [&](double from, double to, double step) {
        double at = from, most = -1.0;
        for (double f = from; f <= to; f += step)
            if (const double p = powerAt(signal, f); p > most) {
                most = p;
                at = f;
            }
        return at;
    };
    // Two passes keep the cost down: about 950 whole hertz first, then about 200 steps of a
    // hundredth around the winner. The second pass may reach one hertz beyond the coarse range.
    const double coarse = best(150.0, 1100.0, 1.0);
    return best(coarse - 1.0, coarse + 1.0, 0.01);
}

// Sums of squared samples for each channel. They grow with the number of frames, so the tests
// compare ranges of equal length or the two channels of one range.
struct Energy {
    double left = 0.0;
    double right = 0.0;
};
Energy energy(const StereoBuffer& b, std::size_t first, std::size_t frames) {
    Energy e;
    for (std::size_t i = first; i < first + frames; ++i) {
        e.left += std::pow(static_cast<double>(b.samples[2 * i]), 2);
        e.right += std::pow(static_cast<double>(b.samples[2 * i + 1]), 2);
    }
    return e;
}

// Pitch follows the height within the window, not y itself. In -10 to 10, y = -5 lies a quarter
// up, so the pitch is 200 · 5^0.25 = 299.07 Hz, and y = 25 in a window from 0 to 100 must sound
// the same. Halfway gives 200 · √5 = 447.21 Hz.
TEST(Sound, AConstantValueSoundsAtItsPitchOnTheLogarithmicScale) {
    struct Case {
        const char* name;
        BoundTexts bounds;
        long double y;
        double hertz;  // 200 Hz · 5^((y − ymin) / (ymax − ymin))
    };
    const Case cases[] = {
        {"at ymin", kTens, -10.0L, 200.0},
        {"at ymax", kTens, 10.0L, 1000.0},
        {"halfway, on the x axis", kTens, 0.0L, 447.2136},
        {"a quarter up, below the axis (with noise)", kTens, -5.0L, 299.0698},
        {"three quarters up", kTens, 5.0L, 668.7403},
        {"a window above the axis", {"0", "4", "0", "100"}, 25.0L, 299.0698},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Exploration e = handExploration(c.bounds, [&](long double) { return c.y; });
        const StereoBuffer swept = sweep(e);
        // The middle two seconds, away from the fades at the ends.
        EXPECT_NEAR(pitch(mono(swept, kSampleRate / 2, 2 * kSampleRate)), c.hertz, 0.5) << "sweep";
        // Both ends and the middle are tried because the tone moves between the channels with the
        // column. Adding the channels in mono() makes the pitch measurable wherever it sits.
        for (const std::int32_t column : {0, 150, 300}) {
            const StereoBuffer step = stepTone(e, column);
            EXPECT_NEAR(pitch(mono(step, 0, step.samples.size() / 2)), c.hertz, 0.5)
                << "step at column " << column;
        }
    }
}

TEST(Sound, TheSweepOfYEqualsXRisesWindowByWindow) {
    const Exploration e = handExploration(kTens, [](long double x) { return x; });
    const StereoBuffer swept = sweep(e);
    double before = 0.0;
    // 301 columns give ten windows of thirty, starting at 0 to 270. Column 300 is left over, since
    // a window there would run past the end.
    for (std::int32_t c = 0; c + 30 <= kExploredColumns; c += 30) {
        const Slot from = sweepSlot(c), to = sweepSlot(c + 29);
        // The length runs from the first slot's start to the last slot's end, which covers the
        // thirty columns without a gap because slots adjoin.
        const double now = pitch(mono(swept, from.first, to.first + to.frames - from.first));
        EXPECT_GT(now, before) << "the window from column " << c;
        before = now;
    }
    // Rising alone could be met by a tiny climb. The last window covers y from about 8 to 10,
    // which is well over 800 Hz.
    EXPECT_GT(before, 800.0) << "the last window is near the top";
}

TEST(Sound, TheSweepOfAParabolaFallsAndThenRises) {
    struct Case {
        const char* name;
        BoundTexts bounds;
        double vertexHertz;  // the pitch of y = 0
    };
    // The vertex y = 0 is halfway up the first window, hence 447.2136 Hz, and at the bottom of the
    // second, hence 200 Hz.
    const Case cases[] = {
        {"the default window, the sides above the picture", kTens, 447.2136},
        {"the whole parabola in the picture", {"-10", "10", "0", "100"}, 200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlotState state;
        Surface surface(kWhite);
        ASSERT_TRUE(initPlot(state, surface, c.bounds));
        const Exploration e = explore(DrawnCurve{Polynomial5{{0, 0, 0, 1, 0, 0}}, state});
        const StereoBuffer swept = sweep(e);
        // Windows of ten columns over the part of the curve in the picture,
        // each pitch against the one before: down to the vertex, then up.
        std::vector<double> track;
        for (std::int32_t from = 0; from + 10 <= kExploredColumns; from += 10) {
            // A window with even one column outside the picture is dropped, because ticks and
            // silence have no pitch to follow. With y from -10 to 10, x² stays inside only for |x|
            // up to about 3.16, so the track is far shorter than the thirty possible windows.
            if (!std::all_of(
                    e.columns.begin() + from, e.columns.begin() + from + 10,
                    [](const ExploredColumn& col) { return col.kind == ColumnKind::Value; }))
                continue;
            const Slot first = sweepSlot(from), last = sweepSlot(from + 9);
            track.push_back(
                pitch(mono(swept, first.first, last.first + last.frames - first.first)));
        }
        // Checked before the minimum is dereferenced below, and long enough to show both a fall
        // and a rise.
        ASSERT_GE(track.size(), 6u);
        // The first of equal minima is taken. Two windows beside the vertex may sound alike, and
        // the second then counts as part of the rise, where is_sorted accepts equal neighbours.
        const auto lowest = std::min_element(track.begin(), track.end());
        EXPECT_GT(lowest - track.begin(), 1) << "it falls first";
        // The distance to the end includes the lowest window itself, so more than 2 means at least
        // two windows after it.
        EXPECT_GT(track.end() - lowest, 2) << "then it rises";
        EXPECT_TRUE(std::is_sorted(track.begin(), lowest, std::greater<>())) << "falling";
        EXPECT_TRUE(std::is_sorted(lowest, track.end())) << "rising";
        EXPECT_NEAR(*lowest, c.vertexHertz, 0.03 * c.vertexHertz) << "at the vertex, y = 0";
    }
}

TEST(Sound, UndefinedColumnsAreExactlySilent) {
    struct Case {
        const char* name;
        plot::testing::HandCurve curve;
    };
    // The curves place silence beside different sounds: a plain tone, repeated short gaps, and a
    // value far below the picture on one side with one below the axis on the other. The last has
    // no sound at all. Returning an empty optional marks x as undefined.
    const Case cases[] = {
        {"a root undefined on the left half",
         [](long double x) -> std::optional<long double> {
             if (x < 0) return std::nullopt;
             return std::sqrt(2 * x);
         }},
        {"islands of undefined between values",
         [](long double x) -> std::optional<long double> {
             if (std::fmod(std::fabs(x), 3.0L) < 1.0L) return std::nullopt;
             return x / 2;
         }},
        {"undefined beside a tick and below zero",
         [](long double x) -> std::optional<long double> {
             if (x > -1 && x < 1) return std::nullopt;
             return x < 0 ? -40.0L : -3.0L;
         }},
        {"undefined everywhere", [](long double) -> std::optional<long double> { return {}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exploration e = handExploration(kTens, c.curve);
        // A landmark where it becomes undefined must not ring into the silence.
        for (std::int32_t i = 1; i < kExploredColumns; ++i)
            if (e.columns[i].kind == ColumnKind::Undefined &&
                e.columns[i - 1].kind != ColumnKind::Undefined)
                e.landmarks.push_back({LandmarkKind::UndefinedStart, i - 1, e.columns[i - 1].x});
        // Slot borders shift with the duration, so sweepSlot() must be given the same seconds as
        // the sweep it indexes.
        for (const double seconds : {1.0, 3.0, 6.0}) {
            const StereoBuffer swept = sweep(e, seconds);
            for (std::int32_t i = 0; i < kExploredColumns; ++i) {
                if (e.columns[i].kind != ColumnKind::Undefined) continue;
                const Slot slot = sweepSlot(i, seconds);
                // Slots count frames, while the buffer holds two samples for each, hence the
                // doubling of both start and length.
                const auto begin = swept.samples.begin() + 2 * slot.first;
                const auto end = begin + 2 * slot.frames;
                // Exact zeros are demanded rather than small values, so a fade tail, noise or bell
                // reaching into the slot fails the test.
                ASSERT_TRUE(std::all_of(begin, end, [](std::int16_t s) { return s == 0; }))
                    << "column " << i << " at " << seconds << " s";
            }
        }
        for (std::int32_t i = 0; i < kExploredColumns; ++i) {
            const StereoBuffer step = stepTone(e, i);
            const bool silent = std::all_of(step.samples.begin(), step.samples.end(),
                                            [](std::int16_t s) { return s == 0; });
            // The comparison works both ways: an undefined column must be silent, and a column
            // with a value or outside the picture must be heard.
            EXPECT_EQ(silent, e.columns[i].kind == ColumnKind::Undefined) << "step to " << i;
        }
    }
}

TEST(Sound, TheEnergyIsOnTheLeftAtTheStartAndOnTheRightAtTheEnd) {
    // One value above the x axis and one below it, because the sound below carries noise that has
    // to be panned as well.
    for (const long double y : {3.0L, -6.0L}) {
        SCOPED_TRACE(static_cast<double>(y));
        const Exploration e = handExploration(kTens, [y](long double) { return y; });
        const StereoBuffer swept = sweep(e);
        const Slot first = sweepSlot(0), tenth = sweepSlot(10);
        // The first slot starts at frame 0, so the start of slot 10 doubles as the length of the
        // ten slots before it.
        const Energy start = energy(swept, first.first, tenth.first);
        // Energy is the square of amplitude, so a factor of 100 means about ten times the
        // amplitude. The single steps below must reach 1000, since they sit at the very edge while
        // this range already moves inwards over ten columns.
        EXPECT_GT(start.left, 100.0 * start.right);
        const Slot last = sweepSlot(kExploredColumns - 1), before = sweepSlot(290);
        const Energy end = energy(swept, before.first, last.first + last.frames - before.first);
        EXPECT_GT(end.right, 100.0 * end.left);
        // Column 150 is the midpoint of 0 to 300, so both channels should carry nearly equal
        // energy.
        const Slot middle = sweepSlot(150);
        const Energy centre = energy(swept, middle.first, middle.frames);
        EXPECT_NEAR(centre.left / centre.right, 1.0, 0.05);

        const StereoBuffer leftmost = stepTone(e, 0), rightmost = stepTone(e, 300);
        const std::size_t frames = leftmost.samples.size() / 2;
        const Energy l = energy(leftmost, 0, frames), r = energy(rightmost, 0, frames);
        EXPECT_GT(l.left, 1000.0 * l.right);
        EXPECT_GT(r.right, 1000.0 * r.left);
        // Compares the loud channel of each end, so panning must not make one side quieter than
        // the other.
        EXPECT_NEAR(l.left / r.right, 1.0, 0.02) << "as loud at both ends";
    }
}

// A click shows up as a step between neighbouring samples that no smooth wave of the same loudness
// could make. The curves provoke such steps through pitch jumps, gaps and bells.
TEST(Sound, NoSampleJumpsFurtherThanAContinuousWaveSteps) {
    struct Case {
        const char* name;
        plot::testing::HandCurve curve;
        bool landmarks;
    };
    // The saw climbs from -10 almost to 10 within two units of x and then drops back, forcing
    // nearly the largest pitch jump between neighbouring columns. The bells are put on chosen
    // columns, not on real zeros; 150 and 151 are neighbours, so one bell starts while the other
    // may still ring.
    const Case cases[] = {
        {"y = x, through zero", [](long double x) { return x; }, false},
        {"a staircase, the pitch jumping between columns",
         [](long double x) { return std::floor(x) * 0.9L; }, false},
        {"a saw from ymin to ymax", [](long double x) { return std::fmod(x + 10, 2) * 10 - 10; },
         false},
        {"values, undefined, values again",
         [](long double x) -> std::optional<long double> {
             if (x > -3 && x < 4) return std::nullopt;
             return x / 3;
         },
         false},
        {"y = x² with a bell at each landmark", [](long double x) { return x * x / 6 - 7; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exploration e = handExploration(kTens, c.curve);
        if (c.landmarks)
            for (const std::int32_t column : {0, 31, 150, 151, 269})
                e.landmarks.push_back({LandmarkKind::Zero, column, e.columns[column].x});
        // A bell sounds at its own pitch, so the permitted slope must follow that frequency when
        // landmarks are present.
        const double highest = c.landmarks ? kMarkPitch : kHighestPitch;
        const auto check = [&](const StereoBuffer& b, const std::string& what) {
            for (int channel = 0; channel < 2; ++channel) {
                double peak = 0.0, jump = 0.0;
                // A stride of two stays within one channel. Comparing adjacent samples would mix
                // left with right and report panning as a jump.
                for (std::size_t i = channel; i < b.samples.size(); i += 2) {
                    peak = std::max(peak, std::fabs(static_cast<double>(b.samples[i])));
                    if (i >= 2)
                        jump = std::max(
                            jump, std::fabs(static_cast<double>(b.samples[i]) - b.samples[i - 2]));
                }
                // A sine of amplitude A and frequency f changes by at most A · 2πf / rate between
                // samples. At a peak of 10000, 1000 Hz and 44100 samples per second, that is about
                // 1425. The extra 1 on the jump allows for rounding to whole samples.
                const double wave = peak * 2.0 * std::numbers::pi * highest / kSampleRate;
                EXPECT_LE(jump, wave + 1.0) << what << " channel " << channel;
                // The first sample has no predecessor in the buffer and follows silence, so its
                // own size is the jump. The last sample is bounded for the same reason.
                EXPECT_LE(std::abs(b.samples[channel]), wave) << what << " starts softly";
                EXPECT_LE(std::abs(b.samples[b.samples.size() - 2 + channel]), wave)
                    << what << " ends softly";
            }
        };
        for (const double seconds : {1.0, 3.0, 10.0})
            check(sweep(e, seconds), "sweep of " + std::to_string(seconds) + " s");
        // Columns without a value are passed over, because this bound is meant for tones.
        for (const std::int32_t column : {0, 31, 100, 150, 299})
            if (e.columns[column].kind == ColumnKind::Value)
                check(stepTone(e, column), "step to " + std::to_string(column));
    }
}

TEST(Sound, OutsideThePictureTicksAndALandmarkRingsItsBell) {
    // Three times x leaves the picture beyond about ±3.33, so columns near both ends tick while
    // the middle still has a tone.
    const Exploration e = handExploration(kTens, [](long double x) { return x * 3; });
    ASSERT_EQ(e.columns[10].kind, ColumnKind::Below);
    ASSERT_EQ(e.columns[290].kind, ColumnKind::Above);
    // Five milliseconds, cut to whole frames: 220 at 44100 Hz. The tick must be over by then.
    const std::size_t tick = kSampleRate * 5 / 1000;
    int crossings[2] = {0, 0};
    for (int which = 0; which < 2; ++which) {
        const StereoBuffer b = stepTone(e, which == 0 ? 10 : 290);
        ASSERT_TRUE(std::any_of(b.samples.begin(), b.samples.begin() + 2 * tick,
                                [](std::int16_t s) { return std::abs(s) > 1000; }))
            << "a tick is heard";
        EXPECT_TRUE(std::all_of(b.samples.begin() + 2 * tick, b.samples.end(), [](std::int16_t s) {
            return s == 0;
        })) << "and nothing after it";
        const std::vector<double> m = mono(b, 0, tick);
        // A wave crosses zero twice in each period. Over the same number of frames, the counts
        // therefore compare the two frequencies without needing pitch(), whose range ends at 1100
        // Hz.
        for (std::size_t i = 1; i < m.size(); ++i) crossings[which] += (m[i - 1] < 0) != (m[i] < 0);
    }
    EXPECT_GT(crossings[1], 2 * crossings[0]) << "above ticks higher than below";

    // The same column with and without a landmark: the bell is at its own pitch.
    Exploration marked = e;
    marked.landmarks.push_back({LandmarkKind::Zero, 150, e.columns[150].x});
    const StereoBuffer plain = stepTone(e, 150), bell = stepTone(marked, 150);
    const std::size_t frames = plain.samples.size() / 2;
    // Both buffers have the same length, so their unscaled powers can be compared directly. The
    // plain tone gives the level that is present at the bell's pitch anyway.
    EXPECT_GT(powerAt(mono(bell, 0, frames), kMarkPitch),
              100.0 * powerAt(mono(plain, 0, frames), kMarkPitch));
    EXPECT_NEAR(pitch(mono(bell, 0, frames)), 447.2136, 0.5) << "the tone stays under it";

    // A sweep over a long stretch above ticks now and then, not at every column.
    const Exploration high = handExploration(kTens, [](long double) { return 50.0L; });
    const StereoBuffer swept = sweep(high);
    int ticks = 0;
    for (std::int32_t c = 0; c < kExploredColumns; ++c) {
        const Slot slot = sweepSlot(c);
        // Counts slots holding any sound, so a tick that crossed into the next slot would count
        // twice.
        ticks += std::any_of(swept.samples.begin() + 2 * slot.first,
                             swept.samples.begin() + 2 * (slot.first + slot.frames),
                             [](std::int16_t s) { return s != 0; });
    }
    // Between 50 and 80 ticks over 301 columns means one for roughly every four to six columns.
    EXPECT_GE(ticks, 50);
    EXPECT_LE(ticks, 80);
}

TEST(Sound, ASweepLastsItsTimeAndItsColumnsFollowEachOtherExactly) {
    const Exploration e = handExploration(kTens, [](long double x) { return std::sin(x) * 5; });
    for (const double seconds : {3.0, 1.5, 6.0, 0.5}) {
        SCOPED_TRACE(seconds);
        const StereoBuffer swept = sweep(e, seconds);
        const auto frames = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
        EXPECT_EQ(swept.samples.size(), 2 * frames);
        std::size_t next = 0;
        for (std::int32_t c = 0; c < kExploredColumns; ++c) {
            const Slot slot = sweepSlot(c, seconds);
            EXPECT_EQ(slot.first, next) << "column " << c;
            EXPECT_NEAR(static_cast<double>(slot.frames), static_cast<double>(frames) / 301.0, 1.0)
                << "column " << c;
            next = slot.first + slot.frames;
        }
        EXPECT_EQ(next, frames);
        EXPECT_EQ(sweep(e, seconds).samples, swept.samples) << "the same every time";
    }
    EXPECT_EQ(sweep(e, 0.0).samples.size(), sweep(e, 0.5).samples.size()) << "held to the fastest";
    EXPECT_EQ(stepTone(e, 40).samples.size(), 2u * kSampleRate * 60 / 1000) << "a step is 60 ms";
}

// Reads an unsigned little-endian number of up to four bytes, taking the highest byte first so
// that each shift makes room for the next. The bytes 44 AC 00 00 in hex give 0xAC44, which is
// 44100.
std::uint32_t le(const std::vector<std::uint8_t>& f, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int b = bytes - 1; b >= 0; --b) v = v << 8 | f[at + static_cast<std::size_t>(b)];
    return v;
}

TEST(Sound, TheWavFileHasAnExactHeaderAndTheSamplesInOrder) {
    // The empty buffer must still give a complete 44-byte header. The others cover negative
    // values, both 16-bit extremes, samples with differing bytes that reveal a swapped order, and
    // a real tone.
    const std::vector<std::vector<std::int16_t>> cases = {
        {},
        {1, -1},
        {-32768, 32767, 0x1234, -0x1234, 0, 7},
        stepTone(handExploration(kTens, [](long double x) { return x; }), 80).samples,
    };
    for (const std::vector<std::int16_t>& samples : cases) {
        SCOPED_TRACE(samples.size());
        const std::vector<std::uint8_t> f = wavFile(StereoBuffer{samples});
        const std::size_t data = samples.size() * 2;
        ASSERT_EQ(f.size(), 44 + data);
        EXPECT_EQ(std::string(f.begin(), f.begin() + 4), "RIFF");
        // The RIFF size leaves out its own field and the tag before it, 8 bytes together. Six
        // samples make 12 data bytes, so the file has 56 bytes and this field says 48.
        EXPECT_EQ(le(f, 4, 4), 36 + data);
        EXPECT_EQ(std::string(f.begin() + 8, f.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(le(f, 16, 4), 16u);
        EXPECT_EQ(le(f, 20, 2), 1u) << "PCM";
        EXPECT_EQ(le(f, 22, 2), 2u) << "stereo";
        EXPECT_EQ(le(f, 24, 4), 44100u);
        EXPECT_EQ(le(f, 28, 4), 44100u * 4) << "bytes per second";
        EXPECT_EQ(le(f, 32, 2), 4u) << "bytes per frame";
        EXPECT_EQ(le(f, 34, 2), 16u) << "bits per sample";
        EXPECT_EQ(std::string(f.begin() + 36, f.begin() + 40), "data");
        EXPECT_EQ(le(f, 40, 4), data);
        // le() gives 0 to 65535, and the cast brings the sign back: 0x8000 becomes -32768.
        for (std::size_t i = 0; i < samples.size(); ++i)
            ASSERT_EQ(static_cast<std::int16_t>(le(f, 44 + 2 * i, 2)), samples[i]) << i;
    }
}

}  // namespace
TEST(Sound, TheEndOfTheLandmarksIsTwoLowBeepsUnlikeAnyStep) {
    const StereoBuffer end = endTone();
    const std::size_t frames = end.samples.size() / 2;
    const std::size_t beep = kSampleRate * 40 / 1000;
    const std::size_t gap = kSampleRate * 30 / 1000;
    ASSERT_EQ(frames, 2 * beep + gap);
    const auto silent = [&](std::size_t first, std::size_t count) {
        return std::all_of(end.samples.begin() + 2 * first,
                           end.samples.begin() + 2 * (first + count),
                           [](std::int16_t s) { return s == 0; });
    };
    EXPECT_TRUE(silent(beep, gap)) << "a gap between the beeps";
    EXPECT_FALSE(silent(0, beep));
    EXPECT_FALSE(silent(beep + gap, beep));
    EXPECT_EQ(end.samples.front(), 0);
    EXPECT_EQ(end.samples.back(), 0) << "it starts and ends in silence";
    const Energy e = energy(end, 0, frames);
    EXPECT_NEAR(e.left / e.right, 1.0, 1e-3) << "in the middle";
    // Below every step's pitch: the strongest component under kLowestPitch.
    const std::vector<double> m = mono(end, 0, beep);
    EXPECT_GT(powerAt(m, 130.0), 10.0 * powerAt(m, kLowestPitch));
    // And unlike the step of any column: no step has a gap of silence.
    const Exploration low = handExploration(kTens, [](long double) { return -10.0L; });
    const StereoBuffer step = stepTone(low, 150);
    EXPECT_NE(step.samples.size(), end.samples.size());
}

TEST(Sound, AStoppedSoundFallsToSilenceWithinAFewMilliseconds) {
    const Exploration e = handExploration(kTens, [](long double x) { return x; });
    const StereoBuffer swept = sweep(e);
    const std::size_t fade = kStopFadeFrames;
    const std::size_t total = swept.samples.size() / 2;
    struct Case {
        const char* name;
        std::size_t from;
        std::size_t frames;
    };
    const Case cases[] = {
        {"in the middle", total / 2, fade},
        {"just before the end", total - fade / 2, fade / 2},
        {"at the end", total, 0},
        {"beyond it", total + 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StereoBuffer tail = fadedTail(swept, c.from);
        ASSERT_EQ(tail.samples.size(), 2 * c.frames);
        if (c.frames == 0) continue;
        EXPECT_EQ(tail.samples[tail.samples.size() - 2], 0);
        EXPECT_EQ(tail.samples.back(), 0) << "ends in exact silence";
        for (std::size_t i = 0; i < tail.samples.size(); ++i) {
            const int original = swept.samples[2 * c.from + i];
            // The sweep goes on where it was, never louder, never turned over.
            EXPECT_LE(std::abs(tail.samples[i]), std::abs(original));
            EXPECT_GE(tail.samples[i] * original, 0);
        }
        EXPECT_NEAR(tail.samples[0], swept.samples[2 * c.from], 20.0) << "no jump at the start";
    }
}

}  // namespace plot::sound
