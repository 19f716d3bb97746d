// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/valuetable.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "plot/numbertext.h"
#include "plot/valuetabletexts.h"

namespace plot {

namespace {

constexpr int kMostPlaces = 18;

constexpr std::array<std::int64_t, kMostPlaces + 1> kPowersOfTen = [] {
    std::array<std::int64_t, kMostPlaces + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// The step as a count of units of 10^-places, for the fewest places (up to 18)
// whose decimal the step is the nearest extended value of: the decimal the
// user typed, whenever it had no more places than that.
struct DecimalStep {
    std::int64_t units;
    int places;
};

std::optional<DecimalStep> decimalStep(long double step) {
    for (int places = 0; places <= kMostPlaces; ++places) {
        const long double power = static_cast<long double>(kPowersOfTen[places]);
        const long double scaled = step * power;
        if (!(scaled < 0x1p62L)) return std::nullopt;
        const auto units = static_cast<std::int64_t>(std::nearbyint(scaled));
        // Both are exact in 64 bits, so the quotient is the decimal rounded once.
        if (units > 0 && static_cast<long double>(units) / power == step)
            return DecimalStep{units, places};
    }
    return std::nullopt;
}

// The bounds and the step in units of 10^-places, when all of it fits in 64 bits.
struct DecimalRange {
    std::int64_t first;
    std::int64_t last;
    DecimalStep step;
};

std::optional<DecimalRange> decimalRange(const TPlotState& state, long double step) {
    const std::optional<DecimalStep> decimal = decimalStep(step);
    if (!decimal) return std::nullopt;
    const std::int64_t power = kPowersOfTen[decimal->places];
    DecimalRange range{0, 0, *decimal};
    std::int64_t width = 0;
    if (__builtin_mul_overflow(std::int64_t{state.xmin}, power, &range.first) ||
        __builtin_mul_overflow(std::int64_t{state.xmax}, power, &range.last) ||
        __builtin_sub_overflow(range.last, range.first, &width))
        return std::nullopt;
    return range;
}

TableRow rowAt(const CurveFunction& function, Ext x) {
    try {
        return {x, valueAt(function, x)};
    } catch (const ArithmeticError&) {
        return {x, std::nullopt};
    }
}

// The count is exact here, so the cap is decided on it.
std::variant<std::vector<TableRow>, StepRefusal> decimalRows(const CurveFunction& function,
                                                             const DecimalRange& range) {
    std::vector<TableRow> rows;
    if (range.last < range.first) return rows;
    const std::int64_t count = (range.last - range.first) / range.step.units + 1;
    if (count > static_cast<std::int64_t>(kMaxTableRows)) return StepRefusal::TooManyRows;
    rows.reserve(static_cast<std::size_t>(count));
    const long double power = static_cast<long double>(kPowersOfTen[range.step.places]);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t units = range.first + i * range.step.units;
        rows.push_back(rowAt(function, Ext::fromRaw(static_cast<long double>(units) / power)));
    }
    return rows;
}

// A step with more places, or bounds too wide for them: x = xmin + i * step in
// extended arithmetic, and a last row past xmax by rounding is left out.
std::vector<TableRow> extendedRows(const CurveFunction& function, const TPlotState& state,
                                   Ext step) {
    std::vector<TableRow> rows;
    if (state.xmax < state.xmin) return rows;
    const long double steps =
        (static_cast<long double>(state.xmax) - static_cast<long double>(state.xmin)) /
        step.value();
    const auto count = static_cast<std::size_t>(std::floor(steps)) + 1;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Ext x = Ext(state.xmin) + Ext(static_cast<std::int64_t>(i)) * step;
        if (x > Ext(state.xmax)) break;
        rows.push_back(rowAt(function, x));
    }
    return rows;
}

bool tooManyRows(const TPlotState& state, Ext step) {
    const long double width =
        static_cast<long double>(state.xmax) - static_cast<long double>(state.xmin);
    // A quotient that overflows is too many as well.
    return !(width / step.value() < static_cast<long double>(kMaxTableRows));
}

void appendRow(std::string& text, const TableRow& row, TableColumns columns, char between,
               std::string_view lineEnd, std::string_view separator) {
    if (columns != TableColumns::Y) text += xText(row, separator);
    if (columns == TableColumns::Both) text += between;
    if (columns != TableColumns::X) text += yText(row, separator);
    text += lineEnd;
}

std::string tableText(std::span<const TableRow> rows, TableColumns columns, bool header,
                      char between, std::string_view lineEnd, std::string_view separator) {
    std::string text;
    // A row takes at most two numbers of 22 characters and their separators.
    text.reserve((rows.size() + 1) * 48);
    if (header) {
        text += tabletexts::kX;
        text += between;
        text += tabletexts::kY;
        text += lineEnd;
    }
    for (const TableRow& row : rows) appendRow(text, row, columns, between, lineEnd, separator);
    return text;
}

}  // namespace

std::variant<Ext, StepRefusal> readStep(std::string_view text,
                                        std::string_view separator) noexcept {
    const std::optional<UnboundedFloat> step = readUnboundedFloat(text, separator);
    if (!step || std::isnan(step->value)) return StepRefusal::Unreadable;
    if (std::signbit(step->value) || (step->value == 0.0L && !step->roundedToZero))
        return StepRefusal::NotPositive;
    if (std::isinf(step->value)) return StepRefusal::BeyondRange;
    if (step->roundedToZero) return StepRefusal::BelowRange;
    return Ext::fromRaw(step->value);
}

std::variant<std::vector<TableRow>, StepRefusal> tableRows(const DrawnCurve& curve, Ext step) {
    if (!(step > Ext(0))) return StepRefusal::NotPositive;
    if (const std::optional<DecimalRange> range = decimalRange(curve.state, step.value()))
        return decimalRows(curve.function, *range);
    if (curve.state.xmax > curve.state.xmin && tooManyRows(curve.state, step))
        return StepRefusal::TooManyRows;
    return extendedRows(curve.function, curve.state, step);
}

Ext smallestStep(const TPlotState& state) {
    const long double width =
        static_cast<long double>(state.xmax) - static_cast<long double>(state.xmin);
    return Ext::fromRaw(width / static_cast<long double>(kMaxTableRows - 1));
}

std::string xText(const TableRow& row, std::string_view separator) {
    return writeFloat(row.x.value(), separator);
}

std::string yText(const TableRow& row, std::string_view separator) {
    return row.y ? writeFloat(row.y->value(), separator) : std::string(tabletexts::kUndefined);
}

std::string tabText(std::span<const TableRow> rows, std::string_view separator) {
    return tableText(rows, TableColumns::Both, true, '\t', "\n", separator);
}

std::string tabText(std::span<const TableRow> rows, TableColumns columns,
                    std::string_view separator) {
    return tableText(rows, columns, false, '\t', "\n", separator);
}

std::string csvText(std::span<const TableRow> rows, std::string_view separator) {
    return tableText(rows, TableColumns::Both, true, ';', "\r\n", separator);
}

}  // namespace plot
