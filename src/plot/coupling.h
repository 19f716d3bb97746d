// SPDX-License-Identifier: GPL-3.0-or-later
// Coupling of a coefficient edit with its scroll bar in the polynomial dialog:
// positions are tenths in -500 … 500.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plot {

inline constexpr int kBarMin = -500;
inline constexpr int kBarMax = 500;
/// Bar positions to one unit of the coefficient.
inline constexpr int kBarPerUnit = 10;

/// The canonical text of a bar position: position / 10 by the float writer.
std::string barText(int position, std::string_view separator);

/// Text read, times 10, rounded to 64 bits, clamped to the bar's range;
/// nothing when the text is unreadable or the rounding fails.
std::optional<int> barPositionForText(std::string_view text, std::string_view separator) noexcept;

}  // namespace plot
