// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the number text that must hold for every input. The fuzz
// targets feed them generated inputs; the unit tests run them over the seed
// corpora. Each returns a description of the violation, or nothing.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "plot/coupling.h"
#include "plot/numbertext.h"

namespace fuzz {

using Violation = std::optional<std::string>;

inline std::string printable(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            result += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            result += escape;
        }
    }
    return result + "\"";
}

inline std::string printable(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", value);
    return buffer;
}

// The first byte of a float input picks the separator, so that every locale's
// form is reached: "." and the Arabic "٫" (whose lead byte is 0xD9), else ",".
inline std::string_view separatorFor(unsigned char selector) {
    if (selector == '.') return ".";
    if (selector == 0xD9) return "٫";
    return ",";
}

// A parsed integer's plain text reads back to the same value; the same text
// reads alike after a leading space and is refused with anything after it.
inline Violation integerRoundTrip(std::string_view text) {
    const std::optional<std::int32_t> value = plot::parseInteger(text);
    if (!value) return std::nullopt;
    const std::string written = plot::writeInteger(*value);
    if (plot::parseInteger(written) != value) {
        return printable(text) + " reads " + written + ", which does not read back";
    }
    if (plot::parseInteger(" " + std::string(text)) != value) {
        return printable(text) + " reads differently after a leading space";
    }
    if (plot::parseInteger(std::string(text) + " ")) {
        return printable(text) + " is still accepted with a trailing space";
    }
    return std::nullopt;
}

// Scientific notation exactly outside 0.0001 <= |v| < 1e15, with 0 fixed.
inline bool notationFitsMagnitude(const std::string& written, long double value) {
    const long double magnitude = std::fabs(value);
    const bool fixed = magnitude == 0.0L || (magnitude >= 1e-4L && magnitude < 1e15L);
    return (written.find('E') == std::string::npos) == fixed;
}

// A written value reads back to a value that writes the same text, close to
// the original within the 15 significant digits.
inline Violation writtenReadsBack(long double value, std::string_view separator) {
    const std::string written = plot::writeFloat(value, separator);
    const std::optional<long double> back = plot::readFloat(written, separator);
    if (!back) return printable(value) + " writes " + printable(written) + ", which is refused";
    if (plot::writeFloat(*back, separator) != written) {
        return printable(value) + " writes " + printable(written) + ", which reads back as " +
               printable(*back) + " and writes differently";
    }
    if (!notationFitsMagnitude(written, *back)) {
        return printable(value) + " writes " + printable(written) + " in the wrong notation";
    }
    // Half a unit in the fifteenth digit is at most 5e-15 of the written value,
    // reading it back adds an extended rounding, a denormal an absolute one.
    const long double tolerance =
        std::fabs(*back) * (5e-15L + 1e-18L) + std::numeric_limits<long double>::denorm_min();
    if (!(std::fabs(*back - value) <= tolerance)) {
        return printable(value) + " writes " + printable(written) + ", too far from the value";
    }
    return std::nullopt;
}

// Input: separator selector, then the text. Whatever the reader accepts, its
// written form reads back; the bar coupling agrees with the reader.
inline Violation floatRoundTrip(std::string_view input) {
    if (input.empty()) return std::nullopt;
    const std::string_view separator = separatorFor(static_cast<unsigned char>(input.front()));
    const std::string_view text = input.substr(1);
    const std::optional<long double> value = plot::readFloat(text, separator);
    const std::optional<int> position = plot::barPositionForText(text, separator);
    if (position && (*position < plot::kBarMin || *position > plot::kBarMax)) {
        return printable(text) + " moves the bar out of its range";
    }
    if (!value) {
        if (position) return printable(text) + " is refused but moves the bar";
        return std::nullopt;
    }
    if (std::isinf(*value) || std::isnan(*value)) {
        return printable(text) + " reads as " + printable(*value);
    }
    return writtenReadsBack(*value, separator);
}

// Input: separator selector, then 8 bytes of significand, 2 of sign (lowest
// bit) and binary exponent (the rest), 2 of bar position, all little-endian;
// missing bytes count as zero.
struct WriteInput {
    std::string_view separator;
    long double value = 0.0L;
    int barPosition = 0;
};

inline WriteInput decodeWriteInput(std::string_view input) {
    auto byteAt = [&](std::size_t i) -> std::uint64_t {
        return i < input.size() ? static_cast<unsigned char>(input[i]) : 0;
    };
    auto bytes = [&](std::size_t first, std::size_t count) {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < count; ++i) v |= byteAt(first + i) << (8 * i);
        return v;
    };
    const auto selector = static_cast<unsigned char>(byteAt(0));
    const std::uint64_t significand = bytes(1, 8);
    const auto signAndExponent = static_cast<std::uint16_t>(bytes(9, 2));
    const int exponent = static_cast<std::int16_t>(signAndExponent) >> 1;
    const auto position = static_cast<std::uint16_t>(bytes(11, 2));
    WriteInput decoded;
    decoded.separator = separatorFor(selector);
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent);
    decoded.value = (signAndExponent & 1) != 0 ? -magnitude : magnitude;
    decoded.barPosition = position % (plot::kBarMax - plot::kBarMin + 1) + plot::kBarMin;
    return decoded;
}

inline Violation writeAndBarRoundTrip(std::string_view input) {
    const WriteInput in = decodeWriteInput(input);
    const std::string bar = plot::barText(in.barPosition, in.separator);
    if (plot::barPositionForText(bar, in.separator) != in.barPosition) {
        return "bar position " + std::to_string(in.barPosition) + " writes " + printable(bar) +
               ", which reads back elsewhere";
    }
    if (std::isinf(in.value)) return std::nullopt;
    return writtenReadsBack(in.value, in.separator);
}

}  // namespace fuzz
