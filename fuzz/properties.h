// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the number text that must hold for every input. The fuzz
// targets feed them generated inputs; the unit tests run them over the seed
// corpora. Each returns a description of the violation, or nothing.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plot/coupling.h"
#include "plot/exacttext.h"
#include "plot/numbertext.h"
#include "plot/sheet.h"
#include "plot/valuetable.h"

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

// A value table's input: xmin and xmax from the first eight bytes (little
// endian), the step's text with a decimal comma after them.
struct TableInput {
    std::int32_t xmin = 0;
    std::int32_t xmax = 0;
    std::string_view step;
};

inline TableInput decodeTableInput(std::string_view input) {
    TableInput decoded;
    std::uint32_t bounds[2] = {0, 0};
    for (std::size_t i = 0; i < 8 && i < input.size(); ++i)
        bounds[i / 4] |= std::uint32_t{static_cast<unsigned char>(input[i])} << (8 * (i % 4));
    decoded.xmin = static_cast<std::int32_t>(bounds[0]);
    decoded.xmax = static_cast<std::int32_t>(bounds[1]);
    decoded.step = input.size() > 8 ? input.substr(8) : std::string_view();
    return decoded;
}

// The table of y = x from any bounds at any step: never more than the cap,
// from xmin up in steps to the last x that xmax allows, each y its x; a refusal
// for too many rows only where the range holds that many steps.
inline Violation valueTableRows(std::string_view input) {
    const TableInput in = decodeTableInput(input);
    const auto read = plot::readStep(in.step, ",");
    if (!std::holds_alternative<plot::Ext>(read)) return std::nullopt;
    const long double step = std::get<plot::Ext>(read).value();
    plot::DrawnCurve curve{plot::Polynomial5{{0, 0, 0, 0, 1, 0}}, {}};
    curve.state.xmin = in.xmin;
    curve.state.xmax = in.xmax;
    const std::string where = std::to_string(in.xmin) + " … " + std::to_string(in.xmax) + " at " +
                              printable(in.step) + ": ";
    const long double width = static_cast<long double>(in.xmax) - in.xmin;
    const auto result = plot::tableRows(curve, std::get<plot::Ext>(read));
    if (const auto* refused = std::get_if<plot::StepRefusal>(&result)) {
        if (*refused != plot::StepRefusal::TooManyRows) return where + "refused, not for its rows";
        if (width / step < plot::kMaxTableRows * (1 - 1e-15L))
            return where + "refused as too many rows";
        return std::nullopt;
    }
    const auto& rows = std::get<std::vector<plot::TableRow>>(result);
    if (rows.size() > plot::kMaxTableRows) return where + "more rows than the cap";
    if (in.xmax < in.xmin) {
        if (rows.empty()) return std::nullopt;
        return where + "rows for an empty range";
    }
    if (rows.empty() || rows.front().x.value() != in.xmin) return where + "does not start at xmin";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const plot::TableRow& row = rows[i];
        if (!row.y || row.y->value() != row.x.value())
            return where + "y is not x in row " + std::to_string(i);
        if (i > 0 && !(rows[i - 1].x < row.x))
            return where + "x does not grow at row " + std::to_string(i);
    }
    const long double last = rows.back().x.value();
    if (last > in.xmax) return where + "ends beyond xmax at " + printable(last);
    if ((in.xmax - last) / step >= 1 + 1e-15L)
        return where + "ends a whole step before xmax at " + printable(last);
    return std::nullopt;
}

// A number of a sheet file: whatever the reader accepts is finite, and its
// written form reads back to the same bits and writes the same text again.
inline Violation exactTextRoundTrip(std::string_view text) {
    const std::optional<long double> value = plot::readExact(text);
    if (!value) return std::nullopt;
    if (!std::isfinite(*value)) return printable(text) + " reads as " + printable(*value);
    const std::string written = plot::exactText(*value);
    const std::optional<long double> back = plot::readExact(written);
    if (!back) return printable(text) + " writes " + printable(written) + ", which is refused";
    if (std::memcmp(&*back, &*value, 10) != 0)
        return printable(text) + " writes " + printable(written) + ", which reads other bits";
    if (plot::exactText(*back) != written) return printable(text) + " writes differently again";
    return std::nullopt;
}

// Input: separator selector, then the text of a sheet table's x values. What is
// accepted is one to twelve finite values; a range grows by its step.
inline Violation tableXsWithin(std::string_view input) {
    if (input.empty()) return std::nullopt;
    const std::string_view separator = separatorFor(static_cast<unsigned char>(input.front()));
    const std::string_view text = input.substr(1);
    const auto result = plot::tableXs(text, separator);
    if (std::holds_alternative<std::string_view>(result)) return std::nullopt;
    const auto& xs = std::get<std::vector<long double>>(result);
    if (xs.empty() || xs.size() > plot::kMaxTableColumns)
        return printable(text) + " gives " + std::to_string(xs.size()) + " values";
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!std::isfinite(xs[i])) return printable(text) + " gives " + printable(xs[i]);
        if (text.find(" bis ") != std::string_view::npos && i > 0 && !(xs[i - 1] < xs[i]))
            return printable(text) + " is a range that does not grow";
    }
    return std::nullopt;
}

}  // namespace fuzz
