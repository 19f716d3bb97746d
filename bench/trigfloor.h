// SPDX-License-Identifier: GPL-3.0-or-later
// The least work a call of the program's sine can do where its argument needs
// no reduction (|x| from 2^-32 to pi/4): the call and the polynomial alone,
// without the tests that pick the path. A polynomial with one term less would
// err by 2^-66.5 instead of 2^-68.1 on its own and break the bound of one ulp
// (tools/trig-tables fits both). The benchmarks read calls/sine_unreduced
// against it, and a test holds its bits equal to plot::trig::sine's there.
#pragma once

#include "plot/trigkernel.h"

namespace bench::floor {

[[gnu::noinline]] inline long double unreducedSine(long double x) {
    return x + plot::trig::sineTail(x, x * x);
}

}  // namespace bench::floor
