// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/numbertext.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plot {

namespace {

// The C library's number conversions follow the process locale, which the
// application object switches to the user's; every conversion here runs in
// the fixed "C" locale so that only our own separator handling is localised.
locale_t cLocale() noexcept {
    // Created on the first call and kept for the life of the process. If newlocale fails, the null
    // handle stays, and readFloat tests for it.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// Switches the calling thread's locale for one block, because snprintf takes no locale argument as
// strtold_l does. The destructor puts the previous locale back on every exit; a copy would restore
// it a second time, so copying is deleted.
class CLocaleScope {
public:
    CLocaleScope() noexcept : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

// Plain comparison needs no locale and copes with the negative char values that UTF-8 bytes can
// have.
bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c) noexcept {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view skipSpaces(std::string_view text) noexcept {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view dropTrailingSpaces(std::string_view text) noexcept {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Cuts the leading digits off the caller's view. The result may be empty, which lets splitFloat
// accept a number with digits on only one side of the separator.
std::string_view takeDigits(std::string_view& text) noexcept {
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n])) ++n;
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

// An empty prefix never matches; otherwise an empty separator would count as found in splitFloat,
// and a blank text would pass as a number.
bool consume(std::string_view& text, std::string_view prefix) noexcept {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Magnitudes up to 2^31 cover both ends of the signed range; accumulating in
// 64 bits and stopping beyond that bound can never overflow.
std::optional<std::int32_t> parseDecimal(std::string_view digits, bool negative) noexcept {
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    if (digits.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (!isDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLimit) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only a positive value can exceed the range here: 2147483648 is refused, while -2147483648
    // passes.
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseHexadecimal(std::string_view digits) noexcept {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // The bound is on the value, not on the number of digits, so leading zeros are harmless.
        if (value > UINT32_MAX) return std::nullopt;
    }
    // The 32 bits are reinterpreted as signed: FFFFFFFF gives -1 and 80000000 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Longer prefixes first, so that "0x1" is not read as a decimal zero.
std::optional<std::string_view> hexDigitsAfterPrefix(std::string_view text) noexcept {
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) return text.substr(prefix.size());
    }
    return std::nullopt;
}

// The pieces of an accepted float text; the digit views point into the text.
struct FloatParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    int exponent = 0;
};

constexpr int kExponentDigitLimit = 500;
// An exponent that takes every digit stands here for any exponent at least this large:
// far beyond the extended range, also after the shift of a long row of digits.
constexpr int kExponentTakenWhole = 10'000'000;

// The reader's own rule takes exponent digits only while the magnitude is below 500, and
// a digit left over fails the text; the unbounded reading takes them all.
enum class ExponentDigits { WhileBelowLimit, All };

std::optional<FloatParts> splitFloat(std::string_view text, std::string_view separator,
                                     ExponentDigits taken) noexcept {
    FloatParts parts;
    text = dropTrailingSpaces(skipSpaces(text));
    if (consume(text, "-")) {
        parts.negative = true;
    } else {
        consume(text, "+");
    }
    parts.integerDigits = takeDigits(text);
    const bool hasSeparator = consume(text, separator);
    if (hasSeparator) parts.fractionDigits = takeDigits(text);
    if (parts.integerDigits.empty() && parts.fractionDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }
    if (consume(text, "E") || consume(text, "e")) {
        if (consume(text, "-")) {
            parts.exponentNegative = true;
        } else {
            consume(text, "+");
        }
        if (text.empty() || !isDigit(text.front())) return std::nullopt;
        while (!text.empty() && isDigit(text.front())) {
            if (parts.exponent < kExponentDigitLimit) {
                parts.exponent = parts.exponent * 10 + (text.front() - '0');
            } else if (taken == ExponentDigits::All) {
                parts.exponent = kExponentTakenWhole;
            } else {
                break;
            }
            text.remove_prefix(1);
        }
    }
    if (!text.empty()) return std::nullopt;
    return parts;
}

// A C-locale text that strtold reads to the same value, built in one pass.
std::string normalisedText(const FloatParts& parts) {
    std::string text;
    text.reserve(parts.integerDigits.size() + parts.fractionDigits.size() + 12);
    if (parts.negative) text += '-';
    // The extra zero gives strtold a digit even when both digit views are empty: a lone separator
    // becomes "0.e0".
    text += '0';
    text += parts.integerDigits;
    text += '.';
    text += parts.fractionDigits;
    text += 'e';
    if (parts.exponentNegative) text += '-';
    text += std::to_string(parts.exponent);
    return text;
}

// 15 significant digits as "d.dddddddddddddde±x": digits without the point,
// the decimal exponent of the first digit.
struct RoundedDecimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Needs a finite value other than zero: the loop below stops at the 'e' of the exponent, and the
// trimming counts on a nonzero digit. writeFloat deals with the other values first.
RoundedDecimal roundTo15Digits(long double value) {
    char buffer[64];
    {
        const CLocaleScope inC;
        // One digit before the point and 14 after it make 15. A carry is already in the exponent,
        // so 9.9999999999999999 arrives as 1 with exponent 1.
        std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    }
    RoundedDecimal rounded;
    const char* p = buffer;
    if (*p == '-') {
        rounded.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (isDigit(*p)) rounded.digits += *p;
    }
    rounded.exponent = std::atoi(p + 1);
    const std::size_t lastNonZero = rounded.digits.find_last_not_of('0');
    rounded.digits.erase(lastNonZero + 1);
    return rounded;
}

// Places the separator by the exponent. Digits 123 with exponent -3 give 0.00123, digits 12 with
// exponent 3 are padded to 1200, and digits 125 with exponent 1 split into 12.5.
std::string fixedNotation(const RoundedDecimal& r, std::string_view separator) {
    std::string text = r.negative ? "-" : "";
    if (r.exponent < 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-r.exponent - 1), '0');
        text += r.digits;
        return text;
    }
    const std::size_t integerLength = static_cast<std::size_t>(r.exponent) + 1;
    if (r.digits.size() <= integerLength) {
        text += r.digits;
        text.append(integerLength - r.digits.size(), '0');
        return text;
    }
    text.append(r.digits, 0, integerLength);
    text += separator;
    text.append(r.digits, integerLength);
    return text;
}

// The separator appears only if a second digit remains, and a positive exponent gets no plus sign:
// 1.5E20, but 1E-5.
std::string scientificNotation(const RoundedDecimal& r, std::string_view separator) {
    std::string text = r.negative ? "-" : "";
    text += r.digits.front();
    if (r.digits.size() > 1) {
        text += separator;
        text.append(r.digits, 1);
    }
    text += 'E';
    text += std::to_string(r.exponent);
    return text;
}

}  // namespace

// A sign commits the text to decimal, so "-$10" is refused. Trailing spaces are refused too,
// unlike in readFloat.
std::optional<std::int32_t> parseInteger(std::string_view text) noexcept {
    text = skipSpaces(text);
    if (consume(text, "-")) return parseDecimal(text, true);
    if (consume(text, "+")) return parseDecimal(text, false);
    if (const auto hexDigits = hexDigitsAfterPrefix(text)) return parseHexadecimal(*hexDigits);
    return parseDecimal(text, false);
}

std::string writeInteger(std::int64_t value) {
    return std::to_string(value);
}

namespace {

std::optional<UnboundedFloat> readFloatParts(const std::optional<FloatParts>& parts) noexcept {
    if (!parts || cLocale() == locale_t{}) return std::nullopt;
    try {
        const std::string normalised = normalisedText(*parts);
        errno = 0;
        const long double value = strtold_l(normalised.c_str(), nullptr, cLocale());
        return UnboundedFloat{value, value == 0.0L && errno == ERANGE};
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<long double> readFloat(std::string_view text, std::string_view separator) noexcept {
    const std::optional<UnboundedFloat> read =
        readFloatParts(splitFloat(text, separator, ExponentDigits::WhileBelowLimit));
    if (!read || std::isinf(read->value)) return std::nullopt;
    return read->value;
}

std::optional<UnboundedFloat> readUnboundedFloat(std::string_view text,
                                                 std::string_view separator) noexcept {
    return readFloatParts(splitFloat(text, separator, ExponentDigits::All));
}

std::string writeFloat(long double value, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Negative zero compares equal too, so it is written without a sign.
    if (value == 0.0L) return "0";
    const RoundedDecimal rounded = roundTo15Digits(value);
    // The choice uses the exponent after rounding: 999999999999999.9 rounds up to exponent 15 and
    // is written as 1E15.
    if (rounded.exponent >= -4 && rounded.exponent < 15) return fixedNotation(rounded, separator);
    return scientificNotation(rounded, separator);
}

}  // namespace plot
