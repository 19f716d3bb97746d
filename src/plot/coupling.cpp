// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/coupling.h"

#include "plot/extended.h"
#include "plot/numbertext.h"

namespace plot {

std::string barText(int position, std::string_view separator) {
    // Divided in extended, so position 15 gives 1.5 rather than losing its tenth.
    return writeFloat((Ext(position) / Ext(10)).value(), separator);
}

std::optional<int> barPositionForText(std::string_view text, std::string_view separator) noexcept {
    const std::optional<long double> value = readFloat(text, separator);
    if (!value) return std::nullopt;
    try {
        // Clamped while still 64 bits wide, since narrowing first could wrap: 75.3 gives 753, then
        // 500.
        const std::int64_t tenths = round64(Ext::fromRaw(*value) * Ext(10));
        if (tenths < kBarMin) return kBarMin;
        if (tenths > kBarMax) return kBarMax;
        return static_cast<int>(tenths);
    } catch (const ArithmeticError&) {
        // Caught here because an exception leaving a noexcept function ends the program.
        return std::nullopt;
    }
}

}  // namespace plot
