// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/accumulation.h"

#include <algorithm>
#include <cmath>

// Inside one binade, where the spacing u of representable values is constant,
// RN(t + step) = t + (step rounded to a multiple of u). That rounding depends on
// t only when the remainder of step is exactly u / 2: then ties to even pick the
// sum whose last bit is 0, and since every later sum starts from an even value,
// they all take the same choice. So the increment is constant from the second
// element in a binade on; the first one is delivered as a run of its own.
// There are about 130 binades between the smallest step and 2^32, each giving at
// most three runs.

namespace plot {

namespace {

// The end of the stretch around t in which the exact sum t + step still rounds on
// t's spacing: [2^e, 2^(e+1)] for positive t and [-2^(e+1), -2^e] for negative
// t, choosing e so that t lies in it. Both ends are multiples of that spacing,
// so end - t is exact.
long double binadeEnd(long double t) {
    if (t > 0.0L) return std::ldexp(1.0L, std::ilogb(t) + 1);
    if (t < 0.0L) {
        int exponent = 0;
        const long double mantissa = std::frexp(-t, &exponent);  // -t = mantissa * 2^exponent
        return -std::ldexp(1.0L, mantissa == 0.5L ? exponent - 2 : exponent - 1);
    }
    return 0.0L;
}

// The largest k with holds(t + k * delta), given holds(t). The computed elements
// are monotone in k (both roundings are), so holds stays monotone even beyond
// the binade, where elements may be inexact; callers keep only indices up to
// the binade's end, where they are exact.
template <class Holds>
std::uint64_t largestIndex(long double t, long double delta, Holds holds) {
    const Progression run{t, delta, 0};
    constexpr std::uint64_t kFarthest = std::uint64_t{1} << 63;
    std::uint64_t good = 0;
    std::uint64_t bad = 1;
    while (bad < kFarthest && holds(run.at(bad))) {
        good = bad;
        bad *= 2;
    }
    while (bad - good > 1) {
        const std::uint64_t mid = good + (bad - good) / 2;
        (holds(run.at(mid)) ? good : bad) = mid;
    }
    return good;
}

}  // namespace

std::optional<Progression> Accumulation::next() {
    if (!(next_ <= bound_)) return std::nullopt;
    const long double t = next_;
    const long double end = binadeEnd(t);
    const bool staysInBinade = step_ <= end - t;
    if (!staysInBinade || !steady_) {
        // A tie rounded on t's spacing comes out even there; a sum that reaches
        // the binade's end is a power of two, even on any spacing.
        steady_ = staysInBinade;
        next_ = t + step_;
        return Progression{t, 0.0L, 0};
    }
    const long double delta = (t + step_) - t;
    const std::uint64_t lastInBinade =
        largestIndex(t, delta, [&](long double element) { return step_ <= end - element; }) + 1;
    const std::uint64_t lastInBounds =
        std::min(lastInBinade,
                 largestIndex(t, delta, [&](long double element) { return element <= bound_; }));
    const Progression run{t, delta, lastInBounds};
    next_ = run.at(run.last) + step_;
    steady_ = false;
    return run;
}

}  // namespace plot
