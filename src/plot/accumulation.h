// SPDX-License-Identifier: GPL-3.0-or-later
// A coordinate that advances by repeated addition, s := s + step, as the
// helper-point grid does, described as runs of exactly equally spaced values so
// that a long sequence can be followed without taking every step.
#pragma once

#include <cstdint>
#include <optional>

namespace plot {

/// Part of an accumulated sequence that is exactly first + k * delta, k = 0 … last.
/// Its elements are multiples of their binade's spacing inside that binade, so
/// at() computes each of them without rounding.
struct Progression {
    long double first = 0.0L;
    long double delta = 0.0L;
    std::uint64_t last = 0;

    long double at(std::uint64_t k) const { return first + static_cast<long double>(k) * delta; }
};

/// The sequence s_0 = start, s_(k+1) = RN(s_k + step), as long as s_k <= bound,
/// delivered run by run in order. The step must be positive and larger than the
/// spacing of the values reached, so that every sum advances: for 32-bit bounds
/// and a step of at least 1 / 2147483647 it is, since |s_k| < 2^32 keeps the
/// spacing at or below 2^-32.
class Accumulation {
public:
    Accumulation(long double start, long double step, long double bound)
        : next_(start), step_(step), bound_(bound) {}

    /// The next run, or nothing once the sequence has passed the bound.
    std::optional<Progression> next();

private:
    long double next_;
    long double step_;
    long double bound_;
    // Whether the increment from next_ on is already its binade's constant one.
    bool steady_ = false;
};

}  // namespace plot
