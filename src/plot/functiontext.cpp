// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/functiontext.h"

#include "plot/numbertext.h"

namespace plot {

// Joins each coefficient with the fixed piece at the same index, so a negative number keeps its
// sign after the plus and zero terms stay visible.
std::string functionText(const std::array<std::int32_t, 6>& c) {
    static constexpr std::array<const char*, 6> kTerms = {"*x^5 + ", "*x^4 + ", "*x^3 + ",
                                                          "*x^2 + ", "*x + ",   "*a"};
    std::string text;
    for (std::size_t i = 0; i < c.size(); ++i) {
        text += writeInteger(c[i]);
        text += kTerms[i];
    }
    return text;
}

}  // namespace plot
