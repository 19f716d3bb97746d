#include "plot/extended.h"

#include <cmath>

#include "plot/messages.h"

namespace plot {

ArithmeticError::ArithmeticError(FailureKind kind)
    : std::runtime_error(messages::failure(kind)), kind_(kind) {}

Ext Ext::fromRaw(long double v) {
    if (std::isnan(v)) throw ArithmeticError(FailureKind::InvalidOperation);
    if (std::isinf(v)) throw ArithmeticError(FailureKind::Overflow);
    return raw(v);
}

// Operands are always finite, so a non-finite result of + - * is an overflow
// and a NaN cannot arise from them.
Ext Ext::checked(long double result) {
    if (!std::isfinite(result)) throw ArithmeticError(FailureKind::Overflow);
    return raw(result);
}

Ext operator/(Ext a, Ext b) {
    if (b.v_ == 0.0L) {
        throw ArithmeticError(a.v_ == 0.0L ? FailureKind::InvalidOperation
                                           : FailureKind::DivisionByZero);
    }
    return Ext::checked(a.v_ / b.v_);
}

std::int64_t round64(Ext v) {
    const long double r = std::nearbyintl(v.value());
    if (r < -0x1p63L || r >= 0x1p63L) throw ArithmeticError(FailureKind::InvalidOperation);
    return static_cast<std::int64_t>(r);
}

Ext sqrt(Ext v) {
    if (v.value() < 0.0L) throw ArithmeticError(FailureKind::InvalidOperation);
    return Ext::fromRaw(std::sqrt(v.value()));
}

namespace {
constexpr long double kTrigLimit = 0x1p63L;
}

Ext sin(Ext v) {
    if (std::fabs(v.value()) >= kTrigLimit) return Ext(0);
    return Ext::fromRaw(std::sin(v.value()));
}

Ext cos(Ext v) {
    if (std::fabs(v.value()) >= kTrigLimit) return Ext(0);
    return Ext::fromRaw(std::cos(v.value()));
}

}  // namespace plot
