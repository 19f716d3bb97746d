// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sheet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "plot/numbertext.h"
#include "plot/sheettexts.h"

namespace plot {

namespace {

constexpr std::array<std::string_view, kMaxSheetCurves> kNames = {"f", "g", "h", "k",
                                                                  "p", "q", "r", "s"};
constexpr long double kLargestBound = 1e15L;
constexpr long double kShortestAxis = 1e-6L;
constexpr long double kShortestRelativeAxis = 1e-9L;
constexpr std::size_t kLongestName = 8;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '\'';
}

bool axisTooShort(long double lo, long double hi) {
    const long double length = hi - lo;
    const long double largest = std::max(std::fabs(lo), std::fabs(hi));
    return length < kShortestAxis || length < kShortestRelativeAxis * largest;
}

}  // namespace

CurveStyle defaultStyle(std::size_t index) {
    constexpr std::array<LineStyle, 4> kLines = {LineStyle::Solid, LineStyle::Dashed,
                                                 LineStyle::Dotted, LineStyle::DashDotted};
    // The first four differ in their dashes; the next four repeat them thicker.
    return {kLines[index % kLines.size()], index < kLines.size() ? 0.5 : 0.9};
}

std::string nextName(const Sheet& sheet) {
    for (const std::string_view name : kNames) {
        const bool taken = std::any_of(sheet.curves.begin(), sheet.curves.end(),
                                       [name](const SheetCurve& c) { return c.name == name; });
        if (!taken) return std::string(name);
    }
    // Eight curves renamed into the eight names leave one of them free; a sheet of
    // eight takes no ninth.
    return std::string(kNames.back());
}

AddOutcome addCurve(Sheet& sheet, const DrawnCurve& curve) {
    if (sheet.curves.size() >= kMaxSheetCurves) return AddOutcome::SheetFull;
    if (!sheet.windowSet) {
        const TPlotState& s = curve.state;
        sheet.window = {static_cast<long double>(s.xmin), static_cast<long double>(s.xmax),
                        static_cast<long double>(s.ymin), static_cast<long double>(s.ymax)};
        sheet.windowSet = true;
    }
    sheet.curves.push_back({curve.function, nextName(sheet), defaultStyle(sheet.curves.size())});
    return AddOutcome::Added;
}

bool moveCurve(Sheet& sheet, std::size_t index, int direction) {
    if (index >= sheet.curves.size()) return false;
    if (direction < 0 && index == 0) return false;
    if (direction > 0 && index + 1 == sheet.curves.size()) return false;
    const std::size_t other = direction < 0 ? index - 1 : index + 1;
    std::swap(sheet.curves[index], sheet.curves[other]);
    return true;
}

std::optional<std::string_view> nameProblem(const Sheet& sheet, std::size_t index,
                                            std::string_view name) {
    if (name.empty()) return sheettexts::kNameEmpty;
    if (name.size() > kLongestName || !isLetter(name.front()) ||
        !std::all_of(name.begin(), name.end(), isNameChar))
        return sheettexts::kNameForm;
    for (std::size_t i = 0; i < sheet.curves.size(); ++i) {
        if (i != index && sheet.curves[i].name == name) return sheettexts::kNameTaken;
    }
    return std::nullopt;
}

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::variant<std::vector<long double>, std::string_view> tableXs(std::string_view text,
                                                                 std::string_view separator) {
    text = trimmed(text);
    if (text.empty()) return sheettexts::kTableEmpty;
    std::vector<long double> xs;
    auto number = [separator](std::string_view part) {
        return readFloat(trimmed(part), separator);
    };
    const std::size_t to = text.find(" bis ");
    if (to != std::string_view::npos) {
        std::string_view rest = text.substr(to + 5);
        const std::size_t stepAt = rest.find(" Schritt ");
        const auto from = number(text.substr(0, to));
        const auto until = number(rest.substr(0, stepAt));
        const auto step = stepAt == std::string_view::npos ? std::optional<long double>(1)
                                                           : number(rest.substr(stepAt + 9));
        if (!from || !until || !step) return sheettexts::kTableUnreadable;
        if (!(*from < *until) || !(*step > 0)) return sheettexts::kTableRange;
        // Each value from its index, so that no error accumulates; the end counts
        // when the rounding of the division alone keeps it out.
        const long double count = std::floor((*until - *from) / *step + 1e-9L);
        if (count >= static_cast<long double>(kMaxTableColumns)) return sheettexts::kTableTooMany;
        for (int i = 0; i <= static_cast<int>(count); ++i) xs.push_back(*from + i * *step);
        return xs;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(';', start);
        const auto v =
            number(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (!v) return sheettexts::kTableUnreadable;
        xs.push_back(*v);
        if (xs.size() > kMaxTableColumns) return sheettexts::kTableTooMany;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return xs;
}

std::optional<std::string_view> windowProblem(const SheetWindow& w) {
    for (const long double bound : {w.xmin, w.xmax, w.ymin, w.ymax}) {
        if (!std::isfinite(bound) || std::fabs(bound) > kLargestBound)
            return sheettexts::kBoundsTooLarge;
    }
    if (!(w.xmin < w.xmax && w.ymin < w.ymax)) return sheettexts::kBoundsOrder;
    if (axisTooShort(w.xmin, w.xmax) || axisTooShort(w.ymin, w.ymax))
        return sheettexts::kBoundsTooClose;
    return std::nullopt;
}

}  // namespace plot
