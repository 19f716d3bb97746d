// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/functions.h"

#include <cmath>

namespace plot {

// At x = 0 the product is a zero, negative when a < 0, and its root is that zero.
Ext Root::operator()(Ext x) const {
    if (x >= Ext(0)) return sqrt(a * x);
    return Ext(0);
}

}  // namespace plot
