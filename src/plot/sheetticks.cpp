// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sheetticks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "plot/schoolnotation.h"

namespace plot {

namespace {

constexpr double kDigitWidth = 0.64;

long double powerOfTen(int exponent) {
    return std::pow(10.0L, static_cast<long double>(exponent));
}

struct Multiples {
    std::int64_t first = 0;
    std::int64_t last = -1;
};

// The multiples of `step` within [lo, hi]; a multiple that lies on a bound but
// for the rounding of lo / step counts as within.
Multiples multiplesWithin(long double lo, long double hi, long double step) {
    const long double slack = 1e-9L;
    return {static_cast<std::int64_t>(std::ceil(lo / step - slack)),
            static_cast<std::int64_t>(std::floor(hi / step + slack))};
}

double widestLabel(const std::vector<Tick>& ticks) {
    double widest = 0;
    for (const Tick& tick : ticks)
        widest = std::max(widest, estimatedTextWidthMm(tick.label, kTickLabelSizeMm));
    return widest;
}

bool labelsFit(const std::vector<Tick>& ticks, double spacingMm) {
    return spacingMm >= kLabelGapMm && spacingMm >= widestLabel(ticks) + kLabelSpaceMm;
}

}  // namespace

double estimatedTextWidthMm(std::string_view text, double sizeMm) {
    std::size_t characters = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    return static_cast<double>(characters) * kDigitWidth * sizeMm;
}

namespace {

std::string decimalText(std::int64_t n, int exponent, std::string_view separator, bool trimZeros) {
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n);
    if (exponent >= 0) {
        if (n != 0) digits.append(static_cast<std::size_t>(exponent), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-exponent);
        if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
        std::string whole = digits.substr(0, digits.size() - decimals);
        std::string fraction = digits.substr(digits.size() - decimals);
        while (trimZeros && !fraction.empty() && fraction.back() == '0') fraction.pop_back();
        digits = fraction.empty() ? whole : whole + std::string(separator) + fraction;
    }
    return (negative ? std::string(kMinus) : "") + digits;
}

}  // namespace

std::string exactDecimal(std::int64_t n, int exponent, std::string_view separator) {
    return decimalText(n, exponent, separator, true);
}

std::optional<std::string> roundedDecimal(long double v, int decimals, std::string_view separator) {
    const long double scaled = std::round(v * powerOfTen(decimals));
    if (!(std::fabs(scaled) < 1e18L)) return std::nullopt;
    return decimalText(static_cast<std::int64_t>(scaled), -decimals, separator, false);
}

AxisTicks automaticTicks(long double lo, long double hi, double mmPerUnit,
                         std::string_view separator) {
    constexpr std::array<int, 3> kMantissas = {1, 2, 5};
    // The smallest power of ten whose step lies no more than one decade below 8 mm.
    int exponent = static_cast<int>(std::floor(std::log10(kLabelGapMm / mmPerUnit))) - 1;
    for (;; ++exponent) {
        for (const int mantissa : kMantissas) {
            const long double step = mantissa * powerOfTen(exponent);
            const double spacing = static_cast<double>(step) * mmPerUnit;
            if (spacing < kLabelGapMm) continue;
            const Multiples m = multiplesWithin(lo, hi, step);
            AxisTicks axis{step, {}};
            for (std::int64_t k = m.first; k <= m.last; ++k)
                axis.ticks.push_back({k * step, exactDecimal(k * mantissa, exponent, separator)});
            if (labelsFit(axis.ticks, spacing)) return axis;
        }
    }
}

std::optional<AxisTicks> fixedTicks(long double lo, long double hi, long double step,
                                    double mmPerUnit, std::string_view separator) {
    const double spacing = static_cast<double>(step) * mmPerUnit;
    if (!(step > 0) || !(spacing >= kClosestTicksMm)) return std::nullopt;
    const Multiples m = multiplesWithin(lo, hi, step);
    AxisTicks axis{step, {}};
    for (std::int64_t k = m.first; k <= m.last; ++k)
        axis.ticks.push_back({k * step, sheetNumber(k * step, separator)});
    // Every n-th number, n from 1, 2, 5, 10, 20, …, counted from zero so that the
    // numbered ticks are multiples of n steps.
    const std::array<std::int64_t, 3> kFactors = {1, 2, 5};
    for (std::int64_t decade = 1;; decade *= 10) {
        for (const std::int64_t factor : kFactors) {
            const std::int64_t every = factor * decade;
            std::vector<Tick> numbered;
            for (std::int64_t k = m.first; k <= m.last; ++k) {
                if (k % every == 0)
                    numbered.push_back(axis.ticks[static_cast<std::size_t>(k - m.first)]);
            }
            const bool lastChance = every > m.last - m.first;
            if (!lastChance && !labelsFit(numbered, spacing * static_cast<double>(every))) continue;
            for (std::int64_t k = m.first; k <= m.last; ++k) {
                if (k % every != 0) axis.ticks[static_cast<std::size_t>(k - m.first)].label.clear();
            }
            return axis;
        }
    }
}

}  // namespace plot
