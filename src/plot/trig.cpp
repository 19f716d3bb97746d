// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/trig.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The reduced argument r = hi + lo, |r| <= pi/4, with x = (4j + quadrant) pi/2 + r.
struct Reduced {
    long double hi, lo;
    unsigned quadrant;
};

// The top 64 bits of the 128-bit (high:low) shifted left by shift, shift in [0, 64].
uint64_t shiftedTop(uint64_t high, uint64_t low, unsigned shift) {
    const Word2 pair = (static_cast<Word2>(high) << 64) | low;
    return static_cast<uint64_t>((pair << shift) >> 64);
}

long double powerOfTwo(int exponent) {
    const uint64_t significand = uint64_t{1} << 63;
    const auto signAndExponent = static_cast<std::uint16_t>(exponent + 16383);
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Payne–Hanek in integers, for pi/4 < ax < 2^63. With ax = m 2^-s (s in 1 ... 64),
// ax 2/pi is m times the 256 leading bits of 2/pi, shifted: no bit of 2/pi above
// the first is ever needed, because ax 2/pi < 2^63. Truncating 2/pi costs less than
// m 2^-256 2^-s <= 2^-192 in ax 2/pi; the reduced argument of an extended value
// below 2^63 is never smaller than 2^-68.2 (tools/trig-tables hardcases finds the
// closest of every binade by continued fractions), so the fraction keeps at
// least 120 correct bits. It is rounded to the nearest integer, normalised to 128
// bits and multiplied by pi/2 to 128 bits; hi + lo then carries r with a relative
// error below 2^-120, far under the last bit of any result.
Reduced reduce(long double ax) {
    uint64_t m;
    std::uint16_t biased;
    std::memcpy(&m, &ax, sizeof m);
    std::memcpy(&biased, reinterpret_cast<const unsigned char*>(&ax) + sizeof m, sizeof biased);
    const unsigned s = 16383u + 63u - biased;

    uint64_t p[5];
    Word2 carry = 0;
    for (int i = 3; i >= 0; --i) {
        const Word2 product = static_cast<Word2>(m) * trigtables::kTwoOverPi[i];
        carry += static_cast<uint64_t>(product);
        p[i + 1] = static_cast<uint64_t>(carry);
        carry = (carry >> 64) + (product >> 64);
    }
    p[0] = static_cast<uint64_t>(carry);

    // p is ax 2/pi times 2^(256 + s): the integer part's low two bits give the
    // quadrant; the 256 bits below the point the fraction.
    unsigned quadrant = static_cast<unsigned>(shiftedTop(0, p[0], 64 - s)) & 3u;
    uint64_t f[4];
    for (int i = 0; i < 4; ++i) f[i] = shiftedTop(p[i], p[i + 1], 64 - s);

    const bool negative = (f[0] >> 63) != 0;
    if (negative) {
        ++quadrant;
        uint64_t plusOne = 1;
        for (int i = 3; i >= 0; --i) {
            f[i] = ~f[i] + plusOne;
            plusOne = plusOne != 0 && f[i] == 0 ? 1 : 0;
        }
    }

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
    const Word2 middle = static_cast<uint64_t>(cross1) +
                         static_cast<Word2>(static_cast<uint64_t>(cross0)) + (low >> 64);
    Word2 r = high + (cross1 >> 64) + (cross0 >> 64) + (middle >> 64);
    int exponent = -static_cast<int>(zeros) - 63;
    if ((r >> 127) == 0) {
        r = (r << 1) | (static_cast<uint64_t>(middle) >> 63);
        --exponent;
    }

    const long double scale = powerOfTwo(exponent);
    long double hi = static_cast<long double>(static_cast<uint64_t>(r >> 64)) * scale;
    long double lo = static_cast<long double>(static_cast<uint64_t>(r)) * (scale * 0x1p-64L);
    if (negative) {
        hi = -hi;
        lo = -lo;
    }
    return {hi, lo, quadrant & 3u};
}

// sin(hi + lo) = sin hi + lo cos hi to far below the last bit, since |lo| is at
// most an ulp of hi. The tail hi z S(z) is at most 0.111 of the result and carries
// five roundings of relative size 2^-64 (z, hi z, the last step of S, the product,
// the sum with the lo term: S's higher terms are damped by z/6); with the
// polynomial's 2^-68.1 and the final rounding that bounds the error by 0.94 ulp.
long double sineKernel(long double hi, long double lo) {
    const auto& c = trigtables::kSine;
    const long double z = hi * hi;
    const long double z2 = z * z;
    const long double z4 = z2 * z2;
    const long double higher =
        ((c[1] + c[2] * z) + (c[3] + c[4] * z) * z2) + ((c[5] + c[6] * z) + c[7] * z2) * z4;
    const long double s = c[0] + z * higher;
    return hi + ((hi * z) * s + lo * (1.0L - 0.5L * z));
}

// cos(hi + lo) = cos hi - lo sin hi. 1 - z/2 is formed exactly as w plus the
// rounding error of w, so only z's rounding (at most 0.25 ulp of the result, which
// lies in [0.70, 1]), the roundings of the tail z^2 C(z) (at most 0.016 of the
// result), the polynomial's 2^-69.6 and the final rounding remain: below 0.9 ulp.
long double cosineKernel(long double hi, long double lo) {
    const auto& c = trigtables::kCosine;
    const long double z = hi * hi;
    const long double z2 = z * z;
    const long double z4 = z2 * z2;
    const long double tail =
        ((c[0] + c[1] * z) + (c[2] + c[3] * z) * z2) + ((c[4] + c[5] * z) + c[6] * z2) * z4;
    const long double half = 0.5L * z;
    const long double w = 1.0L - half;
    return w + (((1.0L - w) - half) + (z2 * tail - hi * lo));
}

}  // namespace

long double sine(long double x) {
    const long double ax = std::fabs(x);
    if (ax < kTiny) return x;
    if (ax <= kUnreduced) return sineKernel(x, 0.0L);
    const Reduced r = reduce(ax);
    long double v = (r.quadrant & 1u) != 0 ? cosineKernel(r.hi, r.lo) : sineKernel(r.hi, r.lo);
    if ((r.quadrant & 2u) != 0) v = -v;
    return x < 0 ? -v : v;
}

long double cosine(long double x) {
    const long double ax = std::fabs(x);
    if (ax < kTiny) return 1.0L;
    if (ax <= kUnreduced) return cosineKernel(ax, 0.0L);
    const Reduced r = reduce(ax);
    long double v = (r.quadrant & 1u) != 0 ? sineKernel(r.hi, r.lo) : cosineKernel(r.hi, r.lo);
    if (((r.quadrant + 1u) & 2u) != 0) v = -v;
    return v;
}

}  // namespace plot::trig
