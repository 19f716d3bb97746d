// SPDX-License-Identifier: GPL-3.0-or-later
// Sine and cosine of the extended type, made only of exactly rounded 80-bit
// operations and integer arithmetic, so that an argument gives the same bits on
// every x86-64 machine and with every C library. The error is below one unit in
// the last place for every argument of magnitude below 2^63.
#pragma once

namespace plot::trig {

/// Largest magnitude (exclusive) that the functions below accept.
inline constexpr long double kLimit = 0x1p63L;

/// For finite x with |x| < kLimit.
long double sine(long double x);
long double cosine(long double x);

}  // namespace plot::trig
