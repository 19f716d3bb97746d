// SPDX-License-Identifier: GPL-3.0-or-later
// The curves the benchmarks draw, shared with the test that holds each floor's
// pixels equal to its command's. Parameters chosen so that every curve shows on
// the default window: the waves steep, so that the polyline walks long visible
// segments; the polynomials and the root partly beyond the window, so that
// samples are clamped as well.
#pragma once

#include "plot/coordinates.h"
#include "plot/extended.h"
#include "plot/functions.h"

namespace bench::curves {

inline constexpr plot::BoundTexts kDefaultBounds{"-10", "10", "-10", "10"};

inline plot::Ext decimal(long double v) {
    return plot::Ext::fromRaw(v);
}

// 2x^5 + x^4 - 10x^3 - 5x^2 + 8x + 4, zeros at -2, -1, -1/2, 1 and 2.
inline const plot::Polynomial5 kMainPolynomial{{2, 1, -10, -5, 8, 4}};
inline const plot::Sine kSine{plot::Ext(7), decimal(1.5L)};
inline const plot::Cosine kCosine{decimal(8.5L), decimal(0.75L)};
inline const plot::Root kRoot{plot::Ext(12)};
inline const plot::SineCosine kSineCosine{plot::Ext(4), plot::Ext(2), decimal(5.5L), decimal(0.5L)};
inline const plot::Polynomial7 kPolynomial7{{decimal(0.0001L), decimal(-0.0005L), decimal(-0.01L),
                                             decimal(0.05L), decimal(0.2L), decimal(-1.5L),
                                             plot::Ext(-1), decimal(2.5L)}};

}  // namespace bench::curves
