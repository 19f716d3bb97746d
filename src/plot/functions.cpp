// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/functions.h"

#include <cmath>

namespace plot {

namespace {

// A polynomial is a chain of + and * on finite operands. Its first failing
// operation overflows (a NaN needs an infinite operand), and a value that is
// infinite or NaN stays so through every later + and *. So one check at the
// end fails exactly when a check of every operation would, with the same
// kind, and the chain can stay in the floating-point registers.
Ext chainEnd(long double v) {
    if (!std::isfinite(v)) [[unlikely]]
        throw ArithmeticError(FailureKind::Overflow);
    return Ext::fromRaw(v);
}

// The coefficient times x, once per degree, from the left.
long double term(long double coefficient, long double x, int degree) {
    long double t = coefficient;
    for (int i = 0; i < degree; ++i) t = t * x;
    return t;
}

// Terms from the highest degree down, summed from the left, the constant last.
template <std::size_t N>
Ext descendingSum(const std::array<Ext, N>& c, Ext x) {
    constexpr int kDegree = static_cast<int>(N) - 1;
    long double sum = term(c[0].value(), x.value(), kDegree);
    for (int degree = kDegree - 1; degree >= 1; --degree) {
        sum = sum + term(c[static_cast<std::size_t>(kDegree - degree)].value(), x.value(), degree);
    }
    return chainEnd(sum + c[N - 1].value());
}

}  // namespace

Ext Polynomial5::operator()(Ext x) const {
    std::array<Ext, 6> exact;
    for (std::size_t i = 0; i < c.size(); ++i) exact[i] = Ext(c[i]);
    return descendingSum(exact, x);
}

Ext Polynomial7::operator()(Ext x) const {
    return descendingSum(c, x);
}

// At x = 0 the product is a zero, negative when a < 0, and its root is that zero.
Ext Root::operator()(Ext x) const {
    if (x >= Ext(0)) return sqrt(a * x);
    return Ext(0);
}

}  // namespace plot
