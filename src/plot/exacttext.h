// SPDX-License-Identifier: GPL-3.0-or-later
// Extended numbers as text that reads back to the same bits: the shortest
// decimal that does, whatever the process locale ("0.5", "-3", "1e-4000").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plot {

/// Finite values only.
std::string exactText(long double value);

/// The whole text as one finite number in C notation; nothing for anything else
/// (words, blanks, infinity, NaN, a value beyond the extended range).
std::optional<long double> readExact(std::string_view text) noexcept;

}  // namespace plot
