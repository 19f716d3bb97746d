// SPDX-License-Identifier: GPL-3.0-or-later
// The curve functions, each evaluated in exactly the grouping the program
// promises: terms as coefficient times x once per degree, summed from the
// highest degree down; no Horner scheme, no power function.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "plot/extended.h"

namespace plot {

namespace polynomial {

// A polynomial is a chain of + and * on finite operands. Its first failing
// operation overflows (a NaN needs an infinite operand), and a value that is
// infinite or NaN stays so through every later + and *. So one check at the
// end fails exactly when a check of every operation would, with the same
// kind, and the chain can stay in the floating-point registers.
inline Ext chainEnd(long double v) {
    if (!std::isfinite(v)) [[unlikely]]
        throw ArithmeticError(FailureKind::Overflow);
    return Ext::fromRaw(v);
}

// The coefficient times x, once per degree, from the left.
inline long double term(long double coefficient, long double x, int degree) {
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

}  // namespace polynomial

/// Main polynomial: integer coefficients c5, c4, c3, c2, c1, c0 in that order.
struct Polynomial5 {
    std::array<std::int32_t, 6> c{};
    Ext operator()(Ext x) const {
        std::array<Ext, 6> exact;
        for (std::size_t i = 0; i < c.size(); ++i) exact[i] = Ext(c[i]);
        return polynomial::descendingSum(exact, x);
    }
};

/// Real polynomial of degree 7: coefficients c7 … c0 in that order.
struct Polynomial7 {
    std::array<Ext, 8> c{};
    Ext operator()(Ext x) const { return polynomial::descendingSum(c, x); }
};

// The waves and the root are inline, so that plotkurve's loop keeps its values in the
// floating-point registers up to the kernels.
struct Sine {  // A * sin(b * x)
    Ext a, b;
    Ext operator()(Ext x) const { return a * sin(b * x); }
};

struct Cosine {  // A * cos(b * x)
    Ext a, b;
    Ext operator()(Ext x) const { return a * cos(b * x); }
};

// At x = 0 the product is a zero, negative when a < 0, and its root is that zero.
struct Root {  // sqrt(a * x) for x >= 0, else 0
    Ext a;
    Ext operator()(Ext x) const {
        if (x >= Ext(0)) return sqrt(a * x);
        return Ext(0);
    }
};

struct SineCosine {  // A1 * sin(b1 * x) + A2 * cos(b2 * x)
    Ext a1, b1, a2, b2;
    Ext operator()(Ext x) const {
        const Ext p = Sine{a1, b1}(x);
        const Ext q = Cosine{a2, b2}(x);
        return p + q;
    }
};

}  // namespace plot
