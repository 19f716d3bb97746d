// SPDX-License-Identifier: GPL-3.0-or-later
// Written by tools/trig-tables engine (mpmath, 400-bit pi); do not edit.
#pragma once

#include <array>
#include <cstdint>

namespace plot::trigtables {

// floor(2/pi * 2^256), most significant word first.
inline constexpr std::array<std::uint64_t, 4> kTwoOverPi{
    0xa2f9836e4e441529u,
    0xfc2757d1f534ddc0u,
    0xdb6295993c439041u,
    0xfe5163abdebbc561u,
};

// pi/2 * 2^127, rounded to nearest, most significant word first.
inline constexpr std::array<std::uint64_t, 2> kHalfPi{
    0xc90fdaa22168c234u,
    0xc4c6628b80dc1cd1u,
};

// 2/pi to 64 bits, and pi/2 as c1 + c2 + c3: c1 and c2 with 42 bits, so that
// their products with an integer below 2^22 are exact.
inline constexpr long double kTwoOverPiExtended = 0xa2f9836e4e44152ap-64L;
inline constexpr long double kHalfPi1 = 0xc90fdaa221800000p-63L;
inline constexpr long double kHalfPi2 = -0xb9ee59d9cd000000p-106L;
inline constexpr long double kHalfPi3 = 0xa2e03707344a4094p-149L;

// sin r = r + r z S(z) for z = r^2 <= (pi/4)^2: Chebyshev fit of S, coefficients
// rounded to 64 bits, lowest degree first; error relative to sin r 2^-68.1.
inline constexpr std::array<long double, 8> kSine{
    -0xaaaaaaaaaaaaaaabp-66L,  0x8888888888888887p-70L,  -0xd00d00d00d00c525p-76L,
    0xb8ef1d2ab6163e88p-82L,   -0xd7322b3f398543bcp-89L, 0xb0922fda74c5dbe1p-96L,
    -0xd73e29d36c0bf02ap-104L, 0xc92154bf8bc46f9bp-112L,
};

// cos r = 1 - z/2 + z^2 C(z) likewise; error relative to cos r 2^-69.6.
inline constexpr std::array<long double, 7> kCosine{
    0xaaaaaaaaaaaaaaaap-68L,  -0xb60b60b60b60b244p-73L, 0xd00d00d00ce84f9ap-79L,
    -0x93f27dbb896510bcp-85L, 0x8f76c6f5c140490bp-92L,  -0xc9ca5cf5a6ab69c5p-100L,
    0xd5bc239df2ceba5ap-108L,
};

}  // namespace plot::trigtables
