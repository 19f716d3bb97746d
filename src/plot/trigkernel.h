// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial part of the sine, shared by plot::trig and the benchmarks'
// floor of a sine call: the least work that gives the sine's 64 bits where the
// argument needs no reduction.
#pragma once

#include "plot/trigtables.h"

namespace plot::trig {

/// hi z S(z) for z = hi^2 <= (pi/4)^2, so that sin hi = hi + sineTail(hi, z)
/// rounds to within 0.97 ulp of sin hi (the analysis is at sineKernel).
[[gnu::always_inline]] inline long double sineTail(long double hi, long double z) {
    const auto& c = trigtables::kSine;
    const long double z2 = z * z;
    const long double z4 = z2 * z2;
    const long double higher =
        ((c[1] + c[2] * z) + (c[3] + c[4] * z) * z2) + ((c[5] + c[6] * z) + c[7] * z2) * z4;
    return (hi * z) * (c[0] + z * higher);
}

}  // namespace plot::trig
