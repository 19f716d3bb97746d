// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "plot/accumulation.h"
#include "plot/coordinates.h"
#include "plot/extended.h"
#include "plot/mapping.h"

// The grid is defined by a loop that plots (count + 1)^2 points, each coordinate
// accumulated by repeated addition of width / count. Run literally it hangs for
// large counts, so it is evaluated differently here, drawing the same pixels:
//
// * Every row runs through the same accumulated x values, so the drawn pixels
//   are (visible columns hit by the x sequence) x (visible rows hit by the y
//   sequence). Each axis is scanned once.
// * An accumulated sequence comes as runs that are exactly first + k * delta
//   (see Accumulation), so a run of any length is handled without stepping
//   through it.
// * Mapping and Round are monotone, so the rounded pixel values along a run are
//   monotone too. A pixel coordinate is the low 32 bits of the rounded value,
//   so a run can hit the surface once per 2^32 wrap window; the indices landing
//   on the visible part of a window are found by binary search.
// * Mapping failures form a suffix of the sequence once its first point has
//   been plotted, so the first failing point is found by binary search as well
//   and the failure is raised by plotting exactly that point.

namespace plot {

namespace {

constexpr std::int64_t kWindow = std::int64_t{1} << 32;
constexpr std::int64_t kLastPixel = Surface::kSize - 1;

using Hits = Marks;

// One axis of the grid: how a graph coordinate becomes an unrounded pixel value.
struct Axis {
    const TPlotState& state;
    Ext (*value)(const TPlotState&, Ext);
    long double scale;
    long double offset;

    std::optional<std::int64_t> rounded(long double coordinate) const {
        try {
            return round64(value(state, Ext::fromRaw(coordinate)));
        } catch (const ArithmeticError&) {
            return std::nullopt;
        }
    }
};

// The first index in [from, to] where holds is true (holds is false, then true), or to + 1.
template <class Holds>
std::uint64_t firstIndex(std::uint64_t from, std::uint64_t to, Holds holds) {
    std::uint64_t low = from;
    std::uint64_t high = to + 1;
    while (low < high) {
        const std::uint64_t mid = low + (high - low) / 2;
        if (holds(mid)) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return low;
}

std::int64_t windowBase(std::int64_t v) {
    const std::int64_t window = v >= 0 ? v / kWindow : -((-(v + 1)) / kWindow) - 1;
    return window * kWindow;
}

// Consecutive pixel values of a run differ by less than 1 when the pixel step is
// below 0.5: below 2^59 each of the mapping's two roundings errs by at most
// 2^-6, so two values differ by at most 2^-4 more than the step. Round then
// skips no integer and the hits inside one window form an interval.
bool skipsNoPixel(const Axis& axis, const Progression& run) {
    const long double reach = std::max(std::fabs(run.first), std::fabs(run.at(run.last)));
    const long double magnitude = reach * std::fabs(axis.scale) + std::fabs(axis.offset);
    return std::fabs(run.delta * axis.scale) < 0.5L && magnitude < 0x1p59L;
}

// Marks the visible pixels hit by a run whose points all map without failure.
// The rounded values are monotone along the run, so it splits into stretches:
// one per wrap window that lands on the visible 0 … 300 of that window, and the
// gaps between them. Each stretch ends where a binary search says, so the cost
// follows the number of windows visited, not the number of points.
void collectHits(const Axis& axis, const Progression& run, Hits& hits) {
    const auto pixelValue = [&](std::uint64_t k) { return *axis.rounded(run.at(k)); };
    const bool rising = pixelValue(0) <= pixelValue(run.last);
    const bool interval = skipsNoPixel(axis, run);

    std::uint64_t k = 0;
    while (k <= run.last) {
        const std::int64_t value = pixelValue(k);
        const std::int64_t base = windowBase(value);
        const std::int64_t top = base + kLastPixel;
        if (value > top) {
            // Off the surface: go on to the next value that can be visible again.
            k = firstIndex(k, run.last, [&](std::uint64_t i) {
                return rising ? pixelValue(i) - base >= kWindow : pixelValue(i) <= top;
            });
            continue;
        }
        const std::uint64_t end = firstIndex(k, run.last, [&](std::uint64_t i) {
            return rising ? pixelValue(i) > top : pixelValue(i) < base;
        });
        if (interval) {
            const std::int64_t other = pixelValue(end - 1);
            for (std::int64_t v = std::min(value, other); v <= std::max(value, other); ++v) {
                hits[static_cast<std::size_t>(v - base)] = true;
            }
        } else {
            for (std::uint64_t i = k; i < end; ++i) {
                hits[static_cast<std::size_t>(pixelValue(i) - base)] = true;
            }
        }
        k = end;
    }
}

struct AxisScan {
    Hits hits{};
    /// The first coordinate whose mapping fails, if any.
    std::optional<long double> failure;
};

// The visible pixels of the whole accumulated sequence, up to its first failure.
// The first element is known to map (the first point has been plotted).
AxisScan scanAxis(const Axis& axis, std::int32_t start, Ext step, std::int32_t bound) {
    AxisScan scan;
    Accumulation sequence(Ext(start).value(), step.value(), Ext(bound).value());
    while (const std::optional<Progression> next = sequence.next()) {
        const Progression& run = *next;
        if (!axis.rounded(run.at(run.last))) {
            const std::uint64_t failing =
                firstIndex(0, run.last, [&](std::uint64_t k) { return !axis.rounded(run.at(k)); });
            scan.failure = run.at(failing);
            if (failing > 0) collectHits(axis, {run.first, run.delta, failing - 1}, scan.hits);
            break;
        }
        collectHits(axis, run, scan.hits);
    }
    return scan;
}

void drawLattice(Surface& surface, const Hits& columns, const Hits& rows) {
    surface.lattice(Lattice{columns, rows}, kBlue);
}

Hits single(std::int32_t pixel) {
    Hits hits{};
    if (pixel >= 0 && pixel <= kLastPixel) hits[static_cast<std::size_t>(pixel)] = true;
    return hits;
}

// A step that is not positive never reaches the upper bound, so the loop would
// run for ever: such a grid draws nothing. A count of 0 is no step at all but
// the loop's own failure, and stays one.
bool stepsAdvance(const TPlotState& state) {
    if (state.hilfspunkte == 0) return true;
    const Ext count(state.hilfspunkte);
    return Ext(state.xlaenge) / count > Ext(0) && Ext(state.ylaenge) / count > Ext(0);
}

}  // namespace

void drawHelperGrid(const TPlotState& state, Surface& surface) {
    if (!stepsAdvance(state)) return;
    const Ext count(state.hilfspunkte);
    if (state.xmin > state.xmax) {
        // No row has a point, but the loop still divides out the row step once.
        if (state.ymin <= state.ymax) (void)(Ext(state.ylaenge) / count);
        return;
    }
    if (state.ymin > state.ymax) return;

    // Plotting the first point for real raises its failure, if any, exactly as
    // the loop would, and makes every later failure a failure of a later point.
    plotPoint(state, surface, Ext(state.xmin), Ext(state.ymin), kBlue);
    const Ext xStep = Ext(state.xlaenge) / count;

    const Axis columnAxis{state, columnValue, state.xfaktor.value(), state.xnull.value()};
    const AxisScan columns = scanAxis(columnAxis, state.xmin, xStep, state.xmax);
    if (columns.failure) {
        drawLattice(surface, columns.hits, single(rowOf(state, Ext(state.ymin))));
        plotPoint(state, surface, Ext::fromRaw(*columns.failure), Ext(state.ymin), kBlue);
        return;
    }

    const Ext yStep = Ext(state.ylaenge) / count;
    const Axis rowAxis{state, rowValue, state.yfaktor.value(), state.ynull.value()};
    const AxisScan rows = scanAxis(rowAxis, state.ymin, yStep, state.ymax);
    drawLattice(surface, columns.hits, rows.hits);
    if (rows.failure) {
        plotPoint(state, surface, Ext(state.xmin), Ext::fromRaw(*rows.failure), kBlue);
    }
}

}  // namespace plot
