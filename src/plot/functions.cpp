// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/functions.h"

namespace plot {

namespace {

// The coefficient times x, once per degree, from the left.
Ext term(Ext coefficient, Ext x, int degree) {
    Ext t = coefficient;
    for (int i = 0; i < degree; ++i) t = t * x;
    return t;
}

// Terms from the highest degree down, summed from the left, the constant last.
template <std::size_t N>
Ext descendingSum(const std::array<Ext, N>& c, Ext x) {
    constexpr int kDegree = static_cast<int>(N) - 1;
    Ext sum = term(c[0], x, kDegree);
    for (int degree = kDegree - 1; degree >= 1; --degree) {
        sum = sum + term(c[static_cast<std::size_t>(kDegree - degree)], x, degree);
    }
    return sum + c[N - 1];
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

Ext Sine::operator()(Ext x) const {
    const Ext t = b * x;
    const Ext s = sin(t);
    return a * s;
}

Ext Cosine::operator()(Ext x) const {
    const Ext t = b * x;
    const Ext c = cos(t);
    return a * c;
}

// At x = 0 the product is a zero, negative when a < 0, and its root is that zero.
Ext Root::operator()(Ext x) const {
    if (x >= Ext(0)) return sqrt(a * x);
    return Ext(0);
}

Ext SineCosine::operator()(Ext x) const {
    const Ext p = Sine{a1, b1}(x);
    const Ext q = Cosine{a2, b2}(x);
    return p + q;
}

}  // namespace plot
