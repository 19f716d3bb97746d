// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/trig.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "plot/trigkernel.h"
#include "plot/trigtables.h"

namespace plot::trig {

namespace {

using std::uint64_t;
__extension__ typedef unsigned __int128 Word2;

// Below this magnitude sin x rounds to x and cos x to 1: x^2/6 and x^2/2 stay
// under half an ulp of the result. Returning early also keeps the sign of zero.
constexpr long double kTiny = 0x1p-32L;
// At most pi/4: up to here the argument is its own reduced argument.
constexpr long double kUnreduced = 0x1.9p-1L;

// The top 64 bits of the 128-bit (high:low) shifted left by shift, shift in [0, 64].
uint64_t shiftedTop(uint64_t high, uint64_t low, unsigned shift) {
    const Word2 pair = (static_cast<Word2>(high) << 64) | low;
    return static_cast<uint64_t>((pair << shift) >> 64);
}

// 2^-(63 + n) for n = 0 ... 128, exact: read from a table, because a long double
// put together from its bits passes through memory at a stall.
constexpr auto kScale = [] {
    std::array<long double, 129> powers{};
    long double power = 0x1p-63L;
    for (long double& p : powers) {
        p = power;
        power *= 0.5L;
    }
    return powers;
}();

// |x| = k pi/2 + r with r = (negative ? -1 : 1) (hi + lo), hi > 0, |r| <= pi/4, and
// quadrant = k mod 4.
struct Reduced {
    long double hi, lo;
    unsigned quadrant;
    bool negative;
};

// Payne–Hanek in integers, for 0.78 < |x| < 2^63. With |x| = m 2^-s (s in 1 ... 64),
// |x| 2/pi is m times the 256 leading bits of 2/pi, shifted: no bit of 2/pi above
// the first is ever needed, because |x| 2/pi < 2^63. Truncating 2/pi costs less than
// m 2^-256 2^-s <= 2^-192 in |x| 2/pi; the reduced argument of an extended value
// below 2^63 is never smaller than 2^-68.2 (tools/trig-tables hardcases finds the
// closest of every binade by continued fractions), so the fraction keeps at least
// 120 correct bits. It is rounded to the nearest integer, normalised to 128 bits
// and multiplied by pi/2 to 128 bits; hi + lo then carries r with a relative error
// below 2^-120, far under the last bit of any result. Nothing branches on the
// quadrant or a sign, which are unpredictable from one argument to the next.
[[gnu::always_inline]] inline Reduced reduce(uint64_t m, unsigned biasedExponent) {
    const unsigned s = 16383u + 63u - biasedExponent;

    uint64_t p[5];
    Word2 carry = 0;
    for (int i = 3; i >= 0; --i) {
        const Word2 product = static_cast<Word2>(m) * trigtables::kTwoOverPi[i];
        carry += static_cast<uint64_t>(product);
        p[i + 1] = static_cast<uint64_t>(carry);
        carry = (carry >> 64) + (product >> 64);
    }
    p[0] = static_cast<uint64_t>(carry);

    // p is |x| 2/pi times 2^(256 + s): the integer part's low two bits give the
    // quadrant, the 256 bits below the point the fraction. A fraction of a half or
    // more rounds up; its distance to 1 is then its complement, short by 2^-256.
    const auto quadrant = static_cast<unsigned>(shiftedTop(0, p[0], 64 - s));
    uint64_t f[4];
    for (int i = 0; i < 4; ++i) f[i] = shiftedTop(p[i], p[i + 1], 64 - s);
    const uint64_t roundsUp = f[0] >> 63;
    for (uint64_t& word : f) word ^= uint64_t{0} - roundsUp;

    // The fraction is at least 2^-69, so its leading one lies in the first two words.
    const unsigned zeros = f[0] != 0 ? static_cast<unsigned>(std::countl_zero(f[0]))
                                     : 64u + static_cast<unsigned>(std::countl_zero(f[1]));
    const unsigned word = zeros / 64;
    const unsigned shift = zeros % 64;
    const uint64_t n1 = shiftedTop(f[word], f[word + 1], shift);
    const uint64_t n0 = shiftedTop(f[word + 1], f[word + 2], shift);

    // (n1:n0) 2^-(zeros + 128) times (h1:h0) 2^-127, keeping the top 128 bits.
    const uint64_t h1 = trigtables::kHalfPi[0];
    const uint64_t h0 = trigtables::kHalfPi[1];
    const Word2 high = static_cast<Word2>(n1) * h1;
    const Word2 cross1 = static_cast<Word2>(n1) * h0;
    const Word2 cross0 = static_cast<Word2>(n0) * h1;
    const Word2 low = static_cast<Word2>(n0) * h0;
    const Word2 middle = static_cast<Word2>(static_cast<uint64_t>(cross1)) +
                         static_cast<uint64_t>(cross0) + (low >> 64);
    Word2 r = high + (cross1 >> 64) + (cross0 >> 64) + (middle >> 64);
    const unsigned unnormal = 1u - static_cast<unsigned>(r >> 127);
    r = (r << unnormal) | ((static_cast<uint64_t>(middle) >> 63) & unnormal);

    // hi takes the top 63 bits and lo the next 63, so that both convert as signed
    // integers, without the branch on the top bit of an unsigned conversion.
    const long double scale = kScale[zeros + unnormal];
    const auto hi = static_cast<std::int64_t>(r >> 65);
    const auto lo = static_cast<std::int64_t>((r >> 2) & ~(uint64_t{1} << 63));
    return {static_cast<long double>(hi) * (scale * 2.0L),
            static_cast<long double>(lo) * (scale * 0x1p-62L),
            (quadrant + static_cast<unsigned>(roundsUp)) & 3u, roundsUp != 0};
}

// sin(hi + lo) = sin hi + lo cos hi to far below the last bit, since |lo| < 2^-63
// and |lo| <= 2^-44 |hi|; odd in hi and lo, as cosineKernel is even. The tail
// hi z S(z) is at most 0.111 of the result and carries five roundings of relative
// size 2^-64 (z, hi z, the last step of S, the product, the sum with the lo term;
// S's higher terms are damped by z/6). With the polynomial's 2^-68.1, lo (1 - z/2)
// for lo cos hi and the final rounding, the error stays below 0.97 ulp.
[[gnu::always_inline]] inline long double sineKernel(long double hi, long double lo) {
    const long double z = hi * hi;
    return hi + (sineTail(hi, z) + lo * (1.0L - 0.5L * z));
}

// The same for lo = 0, where the lo term would add nothing (the tail of a
// nonzero hi is not zero) but three operations.
[[gnu::always_inline]] inline long double sineKernel(long double hi) {
    return hi + sineTail(hi, hi * hi);
}

// cos(hi + lo) = cos hi - lo sin hi, sin hi taken as hi (1 - z/6). 1 - z/2 is
// formed exactly as w plus the rounding error of w, so only z's rounding (at most
// 0.25 ulp of the result, which lies in [0.70, 1]), the roundings of the tail
// z^2 C(z) (at most 0.016 of the result), the polynomial's 2^-69.6 and the final
// rounding remain: at most 0.91 ulp.
[[gnu::always_inline]] inline long double cosineKernel(long double hi, long double lo) {
    const auto& c = trigtables::kCosine;
    const long double z = hi * hi;
    const long double z2 = z * z;
    const long double z4 = z2 * z2;
    const long double tail =
        ((c[0] + c[1] * z) + (c[2] + c[3] * z) * z2) + ((c[4] + c[5] * z) + c[6] * z2) * z4;
    const long double half = 0.5L * z;
    const long double w = 1.0L - half;
    return w + (((1.0L - w) - half) + (z2 * tail - (hi * lo) * (1.0L + trigtables::kSine[0] * z)));
}

// Cody–Waite for |x| < 2^21: k = round(x 2/pi) has at most 21 bits, so x - k c1 and
// k c2 are exact (c1 and c2 hold 42 bits of pi/2; x - k c1 is exact as x and k c1
// are within a factor two of each other, or both multiples of x's ulp below 1).
// k c3 and the truncation of pi/2 after c3 cost at most 2^-127. Where the reduced
// argument is at least 2^-19, hi = x - k c1 - k c2 is formed with its exact
// rounding error (|x - k c1| >= |k c2| there), so hi + lo is r to a relative
// 2^-107; closer to a multiple of pi/2 the integer reduction takes over.
constexpr long double kCodyWaiteLimit = 0x1p21L;
constexpr long double kCodyWaiteSmallest = 0x1p-19L;
// Adding 1.5 * 2^63 rounds to an integer (ties to even) and leaves the integer's
// low bits, in two's complement, at the bottom of the significand.
constexpr long double kRoundingShift = 0x1.8p63L;

constexpr long double kSign[2] = {1.0L, -1.0L};

// sin x or cos x through the integer reduction. Apart from the short paths,
// so that the registers it needs are saved and restored only where it runs.
template <bool kCosine>
[[gnu::noinline]] long double reducedInIntegers(long double x) {
    const unsigned quarterTurn = kCosine ? 1u : 0u;
    // x is not zero here, so a comparison gives its sign.
    uint64_t m;
    std::uint16_t signAndExponent;
    std::memcpy(&m, &x, sizeof m);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof m,
                sizeof signAndExponent);
    const unsigned exponent = signAndExponent & 0x7fffu;
    const Reduced r = reduce(m, exponent);
    const unsigned quadrant = (r.quadrant + quarterTurn) & 3u;
    // sin is odd and cos even: the sign of x and of r matter only where they apply.
    const unsigned negative = kCosine ? 0u : (x < 0.0L ? 1u : 0u);
    const unsigned flip = (quadrant >> 1) ^ negative ^ ((r.negative ? 1u : 0u) & ~quadrant & 1u);
    const long double v = (quadrant & 1u) != 0 ? cosineKernel(r.hi, r.lo) : sineKernel(r.hi, r.lo);
    return v * kSign[flip];
}

// sin x, or cos x as sin(x + pi/2).
template <bool kCosine>
long double sineOrCosine(long double x) {
    const long double ax = std::fabs(x);
    if (ax < kTiny) return kCosine ? 1.0L : x;
    if (ax <= kUnreduced) return kCosine ? cosineKernel(ax, 0.0L) : sineKernel(x);

    const unsigned quarterTurn = kCosine ? 1u : 0u;
    if (ax < kCodyWaiteLimit) {
        const long double shifted = x * trigtables::kTwoOverPiExtended + kRoundingShift;
        const long double k = shifted - kRoundingShift;
        const long double t = x - k * trigtables::kHalfPi1;
        const long double p = k * trigtables::kHalfPi2;
        const long double hi = t - p;
        if (std::fabs(hi) >= kCodyWaiteSmallest) {
            const long double lo = ((t - hi) - p) - k * trigtables::kHalfPi3;
            uint64_t bits;
            std::memcpy(&bits, &shifted, sizeof bits);
            const unsigned quadrant = (static_cast<unsigned>(bits) + quarterTurn) & 3u;
            const long double v = (quadrant & 1u) != 0 ? cosineKernel(hi, lo) : sineKernel(hi, lo);
            return v * kSign[quadrant >> 1];
        }
    }

    return reducedInIntegers<kCosine>(x);
}

}  // namespace

long double sine(long double x) {
    return sineOrCosine<false>(x);
}

long double cosine(long double x) {
    return sineOrCosine<true>(x);
}

}  // namespace plot::trig
