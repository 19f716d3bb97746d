// SPDX-License-Identifier: GPL-3.0-or-later
// The curve functions, each evaluated in exactly the grouping the program
// promises: terms as coefficient times x once per degree, summed from the
// highest degree down; no Horner scheme, no power function.
#pragma once

#include <array>
#include <cstdint>

#include "plot/extended.h"

namespace plot {

/// Main polynomial: integer coefficients c5, c4, c3, c2, c1, c0 in that order.
struct Polynomial5 {
    std::array<std::int32_t, 6> c{};
    Ext operator()(Ext x) const;
};

/// Real polynomial of degree 7: coefficients c7 … c0 in that order.
struct Polynomial7 {
    std::array<Ext, 8> c{};
    Ext operator()(Ext x) const;
};

// The waves are inline, so that plotkurve's loop keeps its values in the
// floating-point registers up to the kernels.
struct Sine {  // A * sin(b * x)
    Ext a, b;
    Ext operator()(Ext x) const { return a * sin(b * x); }
};

struct Cosine {  // A * cos(b * x)
    Ext a, b;
    Ext operator()(Ext x) const { return a * cos(b * x); }
};

struct Root {  // sqrt(a * x) for x >= 0, else 0
    Ext a;
    Ext operator()(Ext x) const;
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
