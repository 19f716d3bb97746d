// SPDX-License-Identifier: GPL-3.0-or-later
// Extended-precision (80-bit x87) arithmetic with the program's failure model:
// invalid operation, division by zero and overflow end a command; underflow and
// inexact results do not. Every operation checks its own result, so the outcome
// does not depend on how the optimiser treats the floating-point flags.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "plot/trig.h"

namespace plot {

static_assert(std::numeric_limits<long double>::digits == 64,
              "graph arithmetic needs the 80-bit extended type (64-bit significand)");
static_assert(std::numeric_limits<long double>::round_style == std::round_to_nearest);

enum class FailureKind { InvalidOperation, DivisionByZero, Overflow };

/// The one failure type of the arithmetic; what() is the German message of its kind.
class ArithmeticError : public std::runtime_error {
public:
    explicit ArithmeticError(FailureKind kind);
    FailureKind kind() const noexcept { return kind_; }

private:
    FailureKind kind_;
};

/// A finite extended real. Every operator checks its result and throws
/// ArithmeticError, so no infinity or NaN is ever held by an Ext.
class Ext {
public:
    constexpr Ext() = default;
    constexpr Ext(int v) : v_(v) {}
    constexpr Ext(std::int64_t v) : v_(static_cast<long double>(v)) {}
    /// Takes a raw value; infinity fails as overflow, NaN as invalid operation.
    static Ext fromRaw(long double v) {
        if (!std::isfinite(v)) [[unlikely]]
            failNonFinite(v);
        return raw(v);
    }

    constexpr long double value() const noexcept { return v_; }

    friend Ext operator+(Ext a, Ext b) { return checked(a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return checked(a.v_ - b.v_); }
    friend Ext operator*(Ext a, Ext b) { return checked(a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b);
    Ext operator-() const noexcept { return Ext::raw(-v_); }
    Ext& operator+=(Ext b) { return *this = *this + b; }

    friend constexpr bool operator==(Ext a, Ext b) noexcept { return a.v_ == b.v_; }
    friend constexpr bool operator<(Ext a, Ext b) noexcept { return a.v_ < b.v_; }
    friend constexpr bool operator<=(Ext a, Ext b) noexcept { return a.v_ <= b.v_; }
    friend constexpr bool operator>(Ext a, Ext b) noexcept { return a.v_ > b.v_; }
    friend constexpr bool operator>=(Ext a, Ext b) noexcept { return a.v_ >= b.v_; }

private:
    static constexpr Ext raw(long double v) noexcept {
        Ext e;
        e.v_ = v;
        return e;
    }
    // Operands are always finite, so a non-finite result of + - * is an overflow
    // and a NaN cannot arise from them. Inline, so that a chain of operations
    // stays in the floating-point registers instead of passing through memory.
    static Ext checked(long double result) {
        if (!std::isfinite(result)) [[unlikely]]
            throw ArithmeticError(FailureKind::Overflow);
        return raw(result);
    }
    [[noreturn]] static void failNonFinite(long double v);

    long double v_ = 0.0L;
};

/// Round for any magnitude; round64 takes this path beyond 2^61.
std::int64_t round64Wide(Ext v);

/// Round: to the nearest integer, ties to even, as a signed 64-bit integer;
/// outside that range it is an invalid operation.
inline std::int64_t round64(Ext v) {
    // Below 2^61 in magnitude, adding 1.5 * 2^63 leaves a sum in [2^63, 2^64),
    // where the spacing of the values is 1: the addition itself rounds to the
    // nearest integer, ties to even, and the significand is that sum. No call,
    // and no switch of the x87 rounding mode as a cast would make.
    constexpr long double kShift = 0x1.8p63L;
    if (v.value() > -0x1p61L && v.value() < 0x1p61L) {
        const long double sum = v.value() + kShift;
        std::uint64_t significand;
        std::memcpy(&significand, &sum, sizeof significand);
        return static_cast<std::int64_t>(significand - 0xC000000000000000u);
    }
    return round64Wide(v);
}

/// A pixel coordinate: the low 32 bits of a rounded value, as signed 32 bits.
constexpr std::int32_t lowBits32(std::int64_t v) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}
inline std::int32_t pixelOf(Ext v) {
    return lowBits32(round64(v));
}

/// Square root; a negative argument is an invalid operation, -0 gives -0.
inline Ext sqrt(Ext v) {
    if (v.value() < 0.0L) [[unlikely]]
        throw ArithmeticError(FailureKind::InvalidOperation);
    return Ext::fromRaw(std::sqrt(v.value()));
}
/// Sine and cosine; arguments of magnitude 2^63 or more give exactly 0, smaller ones
/// the program's own functions of plot/trig.h, the same bits on every machine.
/// Inline, so that the argument goes to the kernel without another pass through memory.
inline Ext sin(Ext v) {
    if (std::fabs(v.value()) >= trig::kLimit) return Ext(0);
    return Ext::fromRaw(trig::sine(v.value()));
}
inline Ext cos(Ext v) {
    if (std::fabs(v.value()) >= trig::kLimit) return Ext(0);
    return Ext::fromRaw(trig::cosine(v.value()));
}

}  // namespace plot
