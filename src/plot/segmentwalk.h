// SPDX-License-Identifier: GPL-3.0-or-later
// How a segment reaches the surface: the steps along its major axis that land
// on it are found by division, never by walking, so a segment costs only its
// visible pixels. Endpoints are any 32-bit values, so products of a 33-bit
// length and a 33-bit offset need 128 bits; when every endpoint is small the
// same arithmetic fits 64 bits and saves the 128-bit divisions.
#pragma once

#include <algorithm>
#include <cstdint>

#include "plot/surface.h"

namespace plot::segmentwalk {

__extension__ typedef __int128 Wide;

/// Below this magnitude every endpoint coordinate may take the 64-bit path:
/// lengths stay below 2^29, so 2 * length * offset stays below 2^61.
inline constexpr std::int64_t kNarrowLimit = std::int64_t{1} << 28;

inline constexpr std::int64_t kLast = Surface::kSize - 1;

// A segment walked along its major axis: `run` steps (the end point is not
// one of them), `rise` the absolute minor distance, rise <= run. At step k the
// minor offset is the exact rounding of rise*k/run; a tie is rounded towards
// the start point's minor coordinate (the classic midpoint rule "step only
// when past the middle"), so offset(k) = floor((2*rise*k + run - 1) / (2*run)).
struct Walk {
    std::int64_t majorStart;
    int majorSign;
    std::int64_t minorStart;
    int minorSign;
    std::int64_t run;
    std::int64_t rise;
};

template <class Int>
Int floorDiv(Int a, Int b) {  // b > 0
    const Int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

template <class Int>
Int ceilDiv(Int a, Int b) {  // b > 0
    return -floorDiv<Int>(-a, b);
}

// An inclusive range of step numbers k; empty when first > last.
template <class Int>
struct StepRange {
    Int first;
    Int last;
};

// The steps k at which start + sign*k lies on the surface.
template <class Int>
StepRange<Int> visibleSteps(std::int64_t start, int sign) {
    if (sign > 0) return {-Int{start}, Int{kLast - start}};
    return {Int{start - kLast}, Int{start}};
}

// The steps whose minor offset lies in [low, high]; offset(k) never decreases.
template <class Int>
StepRange<Int> stepsWithOffsetIn(const Walk& w, Int low, Int high) {
    if (w.rise == 0) {
        if (low <= 0 && 0 <= high) return {0, Int{w.run} - 1};
        return {1, 0};
    }
    const Int twoRun = 2 * Int{w.run};
    const Int twoRise = 2 * Int{w.rise};
    return {ceilDiv<Int>(twoRun * low - w.run + 1, twoRise),
            floorDiv<Int>(twoRun * high + w.run, twoRise)};
}

/// The visible steps of a walk: `count` steps from step `first`, whose minor
/// offset is `offset` with `remainder` left over (out of 2 * run); each step
/// adds 2 * rise to the remainder and moves the minor coordinate on whenever
/// the remainder reaches 2 * run.
struct VisibleRun {
    std::int64_t first;
    std::int64_t count;
    std::int64_t offset;
    std::int64_t remainder;
    friend constexpr bool operator==(const VisibleRun&, const VisibleRun&) = default;
};

/// The visible steps, none when count is 0. Int is Wide for any endpoints, or
/// std::int64_t when every endpoint coordinate lies within +-kNarrowLimit.
template <class Int>
VisibleRun visibleRun(const Walk& w) {
    const StepRange<Int> major = visibleSteps<Int>(w.majorStart, w.majorSign);
    const StepRange<Int> minorCoord =
        visibleSteps<Int>(w.minorStart, w.minorSign == 0 ? 1 : w.minorSign);
    const StepRange<Int> minor = stepsWithOffsetIn<Int>(w, minorCoord.first, minorCoord.last);
    const Int first = std::max({Int{0}, major.first, minor.first});
    const Int last = std::min({Int{w.run} - 1, major.last, minor.last});
    if (first > last) return {0, 0, 0, 0};

    const Int twoRun = 2 * Int{w.run};
    const Int numerator = 2 * Int{w.rise} * first + w.run - 1;
    return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last - first + 1),
            static_cast<std::int64_t>(numerator / twoRun),
            static_cast<std::int64_t>(numerator % twoRun)};
}

}  // namespace plot::segmentwalk
