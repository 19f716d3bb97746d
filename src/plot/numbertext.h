// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: the integer parser and writer, the float reader and writer.
// Readers never throw; they return nothing for text they cannot read. The
// decimal separator is an argument (UTF-8), taken from the user's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plot {

/// Leading spaces, then "+"/"-" and decimal digits, or (unsigned) a 32-bit
/// hexadecimal number after "$", "x", "X", "0x" or "0X" read as two's complement.
std::optional<std::int32_t> parseInteger(std::string_view text) noexcept;

/// Plain decimal, "-" before negative values.
std::string writeInteger(std::int64_t value);

/// Leading spaces, sign, digits, separator and digits, exponent, trailing
/// spaces. Fails beyond the extended range.
std::optional<long double> readFloat(std::string_view text, std::string_view separator) noexcept;

/// A number text read as readFloat reads it, but with every exponent digit and also beyond
/// the extended range: above it the value is an infinity, below it a zero whose
/// `roundedToZero` tells it from a 0.
struct UnboundedFloat {
    long double value;
    bool roundedToZero;
};
std::optional<UnboundedFloat> readUnboundedFloat(std::string_view text,
                                                 std::string_view separator) noexcept;

/// 15 significant digits, trailing zeros dropped; fixed for 0.0001 <= |v| < 1e15
/// and for 0, otherwise scientific like "1E-5".
std::string writeFloat(long double value, std::string_view separator);

}  // namespace plot
