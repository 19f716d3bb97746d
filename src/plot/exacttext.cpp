// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/exacttext.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace plot {

namespace {

bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

std::string exactText(long double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The C library's reader, in the "C" locale, rather than from_chars: that one
// refuses the subnormal numbers, which are values the arithmetic holds.
std::optional<long double> readExact(std::string_view text) noexcept {
    if (text.empty() || text.size() > 64) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool exponentSign =
            text[i] == '+' && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E');
        if (!isNumberChar(text[i]) && !exponentSign) return std::nullopt;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const long double value = strtold_l(copy.c_str(), &end, cLocale);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    // A value too small even for a subnormal number comes back as zero.
    if (errno == ERANGE && value == 0) return std::nullopt;
    return value;
}

}  // namespace plot
