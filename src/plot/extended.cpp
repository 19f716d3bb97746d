// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/extended.h"

#include <cmath>

#include <string>
#include <string_view>

#include "plot/messages.h"
#include "plot/trig.h"

namespace plot {

namespace {

std::string_view failureText(FailureKind kind) {
    switch (kind) {
        case FailureKind::InvalidOperation:
            return messages::kInvalidOperation;
        case FailureKind::DivisionByZero:
            return messages::kDivisionByZero;
        case FailureKind::Overflow:
            return messages::kOverflow;
    }
    return messages::kInvalidOperation;
}

}  // namespace

ArithmeticError::ArithmeticError(FailureKind kind)
    : std::runtime_error(std::string(failureText(kind))), kind_(kind) {}

void Ext::failNonFinite(long double v) {
    if (std::isnan(v)) throw ArithmeticError(FailureKind::InvalidOperation);
    throw ArithmeticError(FailureKind::Overflow);
}

Ext operator/(Ext a, Ext b) {
    if (b.v_ == 0.0L) {
        throw ArithmeticError(a.v_ == 0.0L ? FailureKind::InvalidOperation
                                           : FailureKind::DivisionByZero);
    }
    return Ext::checked(a.v_ / b.v_);
}

// rintl rounds as nearbyintl does (nearest, ties to even) but may raise the
// inexact flag, which nothing here reads; nearbyintl saves and restores the
// whole floating-point environment to avoid that, at ten times the cost.
std::int64_t round64(Ext v) {
    const long double r = std::rintl(v.value());
    if (r < -0x1p63L || r >= 0x1p63L) throw ArithmeticError(FailureKind::InvalidOperation);
    return static_cast<std::int64_t>(r);
}

Ext sqrt(Ext v) {
    if (v.value() < 0.0L) throw ArithmeticError(FailureKind::InvalidOperation);
    return Ext::fromRaw(std::sqrt(v.value()));
}

Ext sin(Ext v) {
    if (std::fabs(v.value()) >= trig::kLimit) return Ext(0);
    return Ext::fromRaw(trig::sine(v.value()));
}

Ext cos(Ext v) {
    if (std::fabs(v.value()) >= trig::kLimit) return Ext(0);
    return Ext::fromRaw(trig::cosine(v.value()));
}

}  // namespace plot
