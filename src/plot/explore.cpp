// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/explore.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "plot/curve.h"
#include "plot/exploretexts.h"
#include "plot/mapping.h"
#include "plot/numbertext.h"

namespace plot {

namespace {

namespace texts = exploretexts;

constexpr std::int32_t kLastColumn = kExploredColumns - 1;
constexpr std::int32_t kLastRow = kSurfaceSide - 1;

// Bisection stops once the bracket is this narrow: well inside the hundredths
// the readout writes, so the rounded zero is the rounded true one.
const Ext kZeroWidth = Ext(1) / Ext(10000);
constexpr int kMaxBisections = 200;

const ExploredColumn& at(const Exploration& e, std::int32_t column) {
    return e.columns[static_cast<std::size_t>(column)];
}

bool defined(const ExploredColumn& c) {
    return c.kind != ColumnKind::Undefined;
}

bool inPicture(const ExploredColumn& c) {
    return c.kind == ColumnKind::Value;
}

bool isZero(const ExploredColumn& c) {
    return defined(c) && c.y == Ext(0);
}

// Undefined where the curve command would fail on this point, also where the
// value is too far outside the window for its pixel row; above and below as
// the command clamps its samples, by the value against the bounds, so that the
// explorer's picture is the drawn one.
ExploredColumn classifyAt(const TPlotState& state, const CurveFunction& function, Ext x) {
    ExploredColumn result;
    result.x = x;
    try {
        result.y = valueAt(function, result.x);
        samplePoint(state, result.x, result.y);
    } catch (const ArithmeticError&) {
        result.y = Ext(0);
        return result;
    }
    if (result.y > Ext(state.ymax)) {
        result.kind = ColumnKind::Above;
        result.row = 0;
    } else if (!(result.y >= Ext(state.ymin))) {
        result.kind = ColumnKind::Below;
        result.row = kLastRow;
    } else {
        result.kind = ColumnKind::Value;
        result.row = std::clamp(rowOf(state, result.y), 0, kLastRow);
    }
    return result;
}

ExploredColumn classify(const TPlotState& state, const CurveFunction& function,
                        std::int32_t column) {
    try {
        return classifyAt(state, function, graphX(state, column));
    } catch (const ArithmeticError&) {
        return {};
    }
}

bool negative(Ext v) {
    return v < Ext(0);
}

// The zero between two defined values of opposite sign, by bisection with the
// curve's own evaluation; a failure inside the bracket ends it there.
Ext refineZero(const CurveFunction& function, Ext low, Ext high, bool lowNegative) {
    try {
        for (int i = 0; i < kMaxBisections && high - low > kZeroWidth; ++i) {
            const Ext middle = low + (high - low) / Ext(2);
            if (middle == low || middle == high) break;
            const Ext value = valueAt(function, middle);
            if (value == Ext(0)) return middle;
            if (negative(value) == lowNegative) {
                low = middle;
            } else {
                high = middle;
            }
        }
        return low + (high - low) / Ext(2);
    } catch (const ArithmeticError&) {
        return low + (high - low) / Ext(2);
    }
}

// The turning point of a maximum (`sign` +1) or minimum (-1) inside
// [low, high], by golden-section search with the curve's own evaluation;
// a failure ends it with what it has.
Ext refineTurningPoint(const CurveFunction& function, Ext low, Ext high, int sign) {
    const Ext ratio = Ext::fromRaw(0.6180339887498948482L);
    const auto height = [&](Ext x) {
        const Ext y = valueAt(function, x);
        return sign > 0 ? y : -y;
    };
    try {
        Ext a = high - ratio * (high - low);
        Ext b = low + ratio * (high - low);
        Ext ha = height(a);
        Ext hb = height(b);
        for (int i = 0; i < kMaxBisections && high - low > kZeroWidth; ++i) {
            if (ha < hb) {
                low = a;
                a = b;
                ha = hb;
                b = low + ratio * (high - low);
                hb = height(b);
            } else {
                high = b;
                b = a;
                hb = ha;
                a = high - ratio * (high - low);
                ha = height(a);
            }
        }
    } catch (const ArithmeticError&) {
    }
    return low + (high - low) / Ext(2);
}

class Finder {
public:
    Finder(Exploration& e, const CurveFunction& function) : e_(e), function_(function) {}

    void run() {
        zeros();
        turningPoints();
        yAxis();
        boundaries();
        std::stable_sort(e_.landmarks.begin(), e_.landmarks.end(),
                         [](const Landmark& a, const Landmark& b) {
                             return std::tie(a.column, a.kind) < std::tie(b.column, b.kind);
                         });
    }

private:
    void add(LandmarkKind kind, std::int32_t column) { add(kind, column, at(e_, column).x); }
    void add(LandmarkKind kind, std::int32_t column, Ext x) {
        e_.landmarks.push_back({kind, column, x});
    }

    // A zero is in the picture only where the x axis is.
    void zeros() {
        if (e_.state.ymin > 0 || e_.state.ymax < 0) return;
        for (std::int32_t c = 0; c < kExploredColumns; ++c) {
            if (isZero(at(e_, c))) {
                c = zeroStretch(c);
                continue;
            }
            if (c == 0) continue;
            const ExploredColumn& left = at(e_, c - 1);
            const ExploredColumn& right = at(e_, c);
            if (!defined(left) || !defined(right) || isZero(left)) continue;
            if (negative(left.y) == negative(right.y)) continue;
            const Ext x = refineZero(function_, left.x, right.x, negative(left.y));
            // Named at the nearer of the two columns, as the readout maps x.
            add(LandmarkKind::Zero, std::clamp(columnOf(e_.state, x), c - 1, c), x);
        }
    }

    // Exact zeros side by side are one zero: where the curve leaves the axis,
    // or where it reaches it when it stays on the axis to the edge. A curve on
    // the axis across the whole picture has no single zero to name.
    std::int32_t zeroStretch(std::int32_t first) {
        std::int32_t last = first;
        while (last < kLastColumn && isZero(at(e_, last + 1))) ++last;
        if (last < kLastColumn) {
            add(LandmarkKind::Zero, last);
        } else if (first > 0) {
            add(LandmarkKind::Zero, first);
        }
        return last;
    }

    // A change of direction between defined columns; a level stretch between
    // the rise and the fall is one turning point, at its middle. Turning
    // points outside the picture are not named. A sharp turn is refined
    // between the columns beside it; a level top has no better place.
    void turningPoints() {
        int direction = 0;
        std::int32_t levelFrom = -1;
        for (std::int32_t c = 1; c < kExploredColumns; ++c) {
            const ExploredColumn& left = at(e_, c - 1);
            const ExploredColumn& right = at(e_, c);
            if (!defined(left) || !defined(right)) {
                direction = 0;
                levelFrom = -1;
                continue;
            }
            const int step = right.y > left.y ? 1 : (right.y < left.y ? -1 : 0);
            if (step == 0) {
                if (levelFrom < 0) levelFrom = c - 1;
                continue;
            }
            if (direction != 0 && step != direction) {
                const std::int32_t from = levelFrom < 0 ? c - 1 : levelFrom;
                const std::int32_t column = from + (c - 1 - from) / 2;
                if (inPicture(at(e_, column))) {
                    const LandmarkKind kind =
                        direction > 0 ? LandmarkKind::Maximum : LandmarkKind::Minimum;
                    if (levelFrom < 0) {
                        add(kind, column,
                            refineTurningPoint(function_, at(e_, std::max(c - 2, 0)).x, right.x,
                                               direction));
                    } else {
                        add(kind, column);
                    }
                }
            }
            direction = step;
            levelFrom = -1;
        }
    }

    // The column of the drawn y axis.
    void yAxis() {
        const std::int32_t column = pixelOf(e_.state.xnull);
        if (column >= 0 && column <= kLastColumn) add(LandmarkKind::YAxis, column, Ext(0));
    }

    // Undefined stretches are named by their first and last columns, leaving
    // and entering the picture at the last and the first column inside, so
    // that both steps say their y; the picture's edges themselves are no
    // landmark.
    void boundaries() {
        for (std::int32_t c = 1; c < kExploredColumns; ++c) {
            const ExploredColumn& left = at(e_, c - 1);
            const ExploredColumn& right = at(e_, c);
            if (defined(left) && !defined(right)) add(LandmarkKind::UndefinedStart, c);
            if (!defined(left) && defined(right)) add(LandmarkKind::UndefinedEnd, c - 1);
            if (inPicture(left) && defined(right) && !inPicture(right)) {
                add(LandmarkKind::Leaves, c - 1);
            }
            if (defined(left) && !inPicture(left) && inPicture(right)) {
                add(LandmarkKind::Enters, c);
            }
        }
    }

    Exploration& e_;
    const CurveFunction& function_;
};

// As the readout writes a coordinate: rounded to hundredths.
std::string shown(Ext v, std::string_view separator) {
    try {
        return writeFloat((Ext(round64(v * Ext(100))) / Ext(100)).value(), separator);
    } catch (const ArithmeticError&) {
        return writeFloat(v.value(), separator);
    }
}

bool refined(LandmarkKind kind) {
    return kind == LandmarkKind::Zero || kind == LandmarkKind::Maximum ||
           kind == LandmarkKind::Minimum;
}

// "y = 4", "oberhalb des Bildes", …
std::string valueText(const ExploredColumn& c, std::string_view separator) {
    switch (c.kind) {
        case ColumnKind::Value:
            return std::string(texts::kY) + shown(c.y, separator);
        case ColumnKind::Above:
            return std::string(texts::kAbove);
        case ColumnKind::Below:
            return std::string(texts::kBelow);
        case ColumnKind::Undefined:
            break;
    }
    return std::string(texts::kUndefined);
}

std::string windowText(const TPlotState& s) {
    return std::string(texts::kWindowX) + writeInteger(s.xmin) + std::string(texts::kTo) +
           writeInteger(s.xmax) + std::string(texts::kWindowY) + writeInteger(s.ymin) +
           std::string(texts::kTo) + writeInteger(s.ymax);
}

std::string count(std::size_t n, std::string_view none, std::string_view many,
                  std::string_view one) {
    if (n == 0) return std::string(none);
    if (n == 1) return "1 " + std::string(one);
    return std::to_string(n) + " " + std::string(many);
}

}  // namespace

Exploration explore(const DrawnCurve& curve) {
    Exploration e;
    e.state = curve.state;
    for (std::int32_t c = 0; c < kExploredColumns; ++c) {
        e.columns[static_cast<std::size_t>(c)] = classify(curve.state, curve.function, c);
    }
    Finder(e, curve.function).run();
    return e;
}

std::string_view landmarkName(LandmarkKind kind) {
    switch (kind) {
        case LandmarkKind::Zero:
            return texts::kZero;
        case LandmarkKind::Maximum:
            return texts::kMaximum;
        case LandmarkKind::Minimum:
            return texts::kMinimum;
        case LandmarkKind::YAxis:
            return texts::kYAxis;
        case LandmarkKind::UndefinedStart:
            return texts::kUndefinedStart;
        case LandmarkKind::UndefinedEnd:
            return texts::kUndefinedEnd;
        case LandmarkKind::Leaves:
            return texts::kLeaves;
        case LandmarkKind::Enters:
            return texts::kEnters;
    }
    return {};
}

std::string stepText(const Exploration& exploration, std::int32_t column,
                     std::string_view separator) {
    column = std::clamp(column, 0, kLastColumn);
    const ExploredColumn& c = at(exploration, column);
    const std::string shownX = shown(c.x, separator);
    std::string text = std::string(texts::kX) + shownX;
    text += texts::kPartSeparator;
    text += valueText(c, separator);
    for (const Landmark& l : exploration.landmarks) {
        if (l.column != column) continue;
        text += texts::kPartSeparator;
        text += landmarkName(l.kind);
        if (refined(l.kind)) {
            const std::string refinedX = shown(l.x, separator);
            if (refinedX != shownX) text += std::string(texts::kRefinedAt) + refinedX;
        }
    }
    return text;
}

std::string summaryText(const Exploration& exploration, const CurveFunction& function,
                        std::string_view separator) {
    const TPlotState& s = exploration.state;
    std::string text = std::string(texts::kCurve) + curveText(function, separator);
    text += windowText(s);
    text += texts::kColon;

    const auto& columns = exploration.columns;
    const auto kindCount = [&](ColumnKind kind) {
        return std::count_if(columns.begin(), columns.end(),
                             [kind](const ExploredColumn& c) { return c.kind == kind; });
    };
    const auto undefinedCount = kindCount(ColumnKind::Undefined);
    const auto aboveCount = kindCount(ColumnKind::Above);
    const auto belowCount = kindCount(ColumnKind::Below);
    if (undefinedCount == kExploredColumns)
        return text + std::string(texts::kNowhereDefined) + std::string(texts::kEnd);
    if (kindCount(ColumnKind::Value) == 0) {
        text += belowCount == 0 ? texts::kAllAbove
                                : (aboveCount == 0 ? texts::kAllBelow : texts::kAllOutside);
    } else {
        const auto first = std::find_if(columns.begin(), columns.end(), defined);
        const bool level =
            std::all_of(columns.begin(), columns.end(),
                        [&](const ExploredColumn& c) { return !defined(c) || c.y == first->y; });
        if (level && first->y == Ext(0)) {
            text += texts::kOnXAxis;
        } else {
            if (level)
                text += std::string(texts::kLevel) + shown(first->y, separator) +
                        std::string(texts::kPartSeparator);
            const auto landmarkCount = [&](LandmarkKind kind) {
                return static_cast<std::size_t>(
                    std::count_if(exploration.landmarks.begin(), exploration.landmarks.end(),
                                  [kind](const Landmark& l) { return l.kind == kind; }));
            };
            text += count(landmarkCount(LandmarkKind::Zero), texts::kNoZero, texts::kZeros,
                          texts::kZero);
            text += texts::kPartSeparator;
            text += count(landmarkCount(LandmarkKind::Maximum), texts::kNoMaximum, texts::kMaxima,
                          texts::kMaximum);
            text += texts::kPartSeparator;
            text += count(landmarkCount(LandmarkKind::Minimum), texts::kNoMinimum, texts::kMinima,
                          texts::kMinimum);
        }
    }
    if (undefinedCount > 0)
        text += std::string(texts::kPartSeparator) + std::string(texts::kPartlyUndefined);
    return text + std::string(texts::kEnd);
}

std::string positionWithBounds(const Exploration& exploration, std::int32_t column,
                               std::string_view separator) {
    return stepText(exploration, column, separator) + std::string(texts::kPartSeparator) +
           windowText(exploration.state).substr(1);
}

std::optional<std::int32_t> nearestColumn(const Exploration& exploration, Ext x) {
    const TPlotState& s = exploration.state;
    if (x < Ext(s.xmin) || x > Ext(s.xmax)) return std::nullopt;
    try {
        return std::clamp(columnOf(s, x), 0, kLastColumn);
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

std::string pointText(const Exploration& exploration, const CurveFunction& function, Ext x,
                      std::string_view separator) {
    return std::string(texts::kX) + shown(x, separator) + std::string(texts::kPartSeparator) +
           valueText(classifyAt(exploration.state, function, x), separator);
}

std::optional<std::int32_t> landmarkColumn(const Exploration& exploration, std::int32_t column,
                                           int direction) {
    const auto& l = exploration.landmarks;
    if (direction > 0) {
        const auto next = std::find_if(l.begin(), l.end(),
                                       [column](const Landmark& m) { return m.column > column; });
        if (next != l.end()) return next->column;
    } else if (direction < 0) {
        const auto previous = std::find_if(
            l.rbegin(), l.rend(), [column](const Landmark& m) { return m.column < column; });
        if (previous != l.rend()) return previous->column;
    }
    return std::nullopt;
}

}  // namespace plot
