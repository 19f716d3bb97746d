// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's source of chance and the texts it feeds to the windows: numbers the
// readers must take, numbers at their limits, and text no reader can take.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <utility>

namespace soak {

/// A seeded random source: the same seed gives the same sequence of choices.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    /// A whole number in [low, high].
    std::int64_t between(std::int64_t low, std::int64_t high);
    /// True in `percent` of 100 throws.
    bool chance(int percent);

    template <class T>
    const T& pick(std::span<const T> choices) {
        return choices[static_cast<std::size_t>(
            between(0, static_cast<std::int64_t>(choices.size()) - 1))];
    }

    /// An index into `weights`, each entry drawn in proportion to its weight.
    std::size_t weighted(std::span<const int> weights);

private:
    std::mt19937_64 engine_;
};

/// Anything a user might paste: empty text, lone signs and separators, both
/// separators, letters, thousands separators, exponents beyond the range,
/// hexadecimal, endless digit strings, other scripts.
QString pastedText(Dice& dice);

/// A short text typed key by key: mostly number-like, sometimes not.
QString typedText(Dice& dice);

/// A text for a bound edit: whole numbers at the 32-bit limits, equal or
/// reversed bounds through repetition, and texts the integer parser refuses.
QString boundText(Dice& dice);

/// A text for the options dialog's count: 0, negative, 1, small, 2147483647,
/// and texts that are no whole number.
QString countText(Dice& dice);

/// The counts at the grid's edges: no division, a negative one, one, the most.
inline constexpr std::array<const char*, 4> kEdgeCounts = {"0", "-5", "1", "2147483647"};

/// A count the options dialog accepts: the edge counts, small ones, the 32-bit limits.
QString acceptedCountText(Dice& dice);

/// A text for a spin edit: values inside and beyond -100 … 100, lone signs.
QString coefficientText(Dice& dice);

/// A tenth in -50 … 50 with the locale's separator, as the bars write them.
QString tenthText(Dice& dice);

/// A text for a real-valued edit: tenths, any decimals, exponents up to and
/// beyond the extended range, either separator.
QString realText(Dice& dice);

}  // namespace soak
