// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks of a sheet's axis and their numbers. Chosen automatically, the step
// is 1, 2 or 5 × 10^k, the smallest whose numbers stand at least 8 mm apart on
// paper and leave room between each other; a step the user sets keeps every
// tick and numbers only every n-th where they would crowd.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plot {

inline constexpr double kLabelGapMm = 8.0;
/// Room left between two neighbouring numbers, beyond their own widths.
inline constexpr double kLabelSpaceMm = 2.0;
inline constexpr double kTickLabelSizeMm = 3.2;
/// Closer ticks than this are refused.
inline constexpr double kClosestTicksMm = 1.0;

struct Tick {
    long double value = 0;
    /// Empty where the tick carries no number.
    std::string label;
};

struct AxisTicks {
    long double step = 1;
    std::vector<Tick> ticks;
};

/// The width a number of `text`'s characters (UTF-8) takes on paper at a font
/// size of `sizeMm`, estimated generously for the sheet's font (its digits are
/// 0.64 of the size wide).
double estimatedTextWidthMm(std::string_view text, double sizeMm);

/// n × 10^exponent written out exactly, "−" for minus, `separator` before decimals.
std::string exactDecimal(std::int64_t n, int exponent, std::string_view separator);

/// v rounded to `decimals` places (ties away from zero), written with exactly that
/// many decimals, "−" for minus; nothing when it is too large for 18 digits.
std::optional<std::string> roundedDecimal(long double v, int decimals, std::string_view separator);

/// The automatic ticks of the axis from `lo` to `hi` (lo < hi), drawn at
/// `mmPerUnit` millimetres per unit.
AxisTicks automaticTicks(long double lo, long double hi, double mmPerUnit,
                         std::string_view separator);

/// Ticks at every multiple of `step` from `lo` to `hi`; nothing when they would
/// lie closer than kClosestTicksMm.
std::optional<AxisTicks> fixedTicks(long double lo, long double hi, long double step,
                                    double mmPerUnit, std::string_view separator);

}  // namespace plot
