// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/extended.h"

#include <cmath>

#include <string>
#include <string_view>

#include "plot/messages.h"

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

// The values whose nearest integer (ties to even) lies in [-2^63, 2^63) are
// exactly those in [-2^63, 2^63 - 1/2): 2^63 - 1/2 itself rounds up to 2^63,
// and below -2^63 the next value is -2^63 - 1. llrintl rounds them as the
// x87 unit does by default (nearest, ties to even) and, unlike a cast, without
// switching its rounding mode twice; the inexact flag it may raise is read
// nowhere.
std::int64_t round64Wide(Ext v) {
    if (!(v.value() >= -0x1p63L && v.value() < 0x1p63L - 0.5L))
        throw ArithmeticError(FailureKind::InvalidOperation);
    return std::llrint(v.value());
}

}  // namespace plot
