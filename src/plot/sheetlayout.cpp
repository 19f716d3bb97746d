// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sheetlayout.h"

#include <algorithm>
#include <cmath>

#include "plot/schoolnotation.h"
#include "plot/sheettexts.h"
#include "plot/sheetticks.h"

namespace plot {

namespace {

constexpr double kTitleSizeMm = 6.0;
constexpr double kTitleRoomMm = 12.0;
constexpr double kLegendSizeMm = 4.0;
constexpr double kLegendLineMm = 6.5;
constexpr double kLegendSampleMm = 12.0;
constexpr double kAxisNameSizeMm = 4.0;
constexpr double kAxisWidthMm = 0.3;
constexpr double kGridWidthMm = 0.15;
constexpr double kGridGrey = 0.7;
constexpr double kTickHalfMm = 1.0;
constexpr double kArrowBeyondMm = 5.0;
constexpr double kArrowLengthMm = 3.0;
constexpr double kArrowHalfWidthMm = 1.1;
/// Room beside the graph for the arrows and the axis names; below it for the numbers.
constexpr double kTopRoomMm = 8.0;
constexpr double kRightRoomMm = 8.0;
constexpr double kBottomRoomMm = 7.0;
constexpr double kLabelOffsetMm = 1.8;
constexpr double kContentPaddingMm = 3.0;
constexpr double kTableRowMm = 7.0;
constexpr double kTableGapMm = 6.0;
constexpr double kTableSizeMm = 3.5;
constexpr double kTableSmallestSizeMm = 2.0;
constexpr double kTableHeadMm = 18.0;
constexpr double kTableCellMostMm = 22.0;
constexpr double kTableLineMm = 0.2;

double tableHeight(const Sheet& sheet) {
    if (!sheet.table) return 0;
    return kTableGapMm + static_cast<double>(1 + sheet.curves.size()) * kTableRowMm;
}

struct Axes {
    AxisTicks x, y;
};

Axes ticksFor(const Sheet& sheet, const PaperScale& scale, std::string_view separator) {
    const SheetWindow& w = sheet.window;
    auto axis = [&](const std::optional<long double>& set, long double lo, long double hi,
                    double mmPerUnit) {
        if (set) {
            if (std::optional<AxisTicks> fixed = fixedTicks(lo, hi, *set, mmPerUnit, separator))
                return *fixed;
        }
        return automaticTicks(lo, hi, mmPerUnit, separator);
    };
    return {axis(sheet.xTick, w.xmin, w.xmax, scale.xMmPerUnit),
            axis(sheet.yTick, w.ymin, w.ymax, scale.yMmPerUnit)};
}

double widestNumber(const AxisTicks& axis) {
    double widest = 0;
    for (const Tick& tick : axis.ticks)
        widest = std::max(widest, estimatedTextWidthMm(tick.label, kTickLabelSizeMm));
    return widest;
}

class Page {
public:
    Page(const Sheet& sheet, std::string_view separator, PageLayout& layout)
        : sheet_(sheet), separator_(separator), layout_(layout) {}

    double x(long double v) const {
        return layout_.graph.left +
               static_cast<double>(v - sheet_.window.xmin) * layout_.scale.xMmPerUnit;
    }
    double y(long double v) const {
        return layout_.graph.bottom -
               static_cast<double>(v - sheet_.window.ymin) * layout_.scale.yMmPerUnit;
    }

    void grid(const Axes& axes) {
        const PageRect& g = layout_.graph;
        for (const Tick& t : axes.x.ticks)
            line({x(t.value), g.top}, {x(t.value), g.bottom}, kGridWidthMm, kGridGrey);
        for (const Tick& t : axes.y.ticks)
            line({g.left, y(t.value)}, {g.right, y(t.value)}, kGridWidthMm, kGridGrey);
    }

    void axes(const Axes& axes) {
        const SheetWindow& w = sheet_.window;
        const PageRect& g = layout_.graph;
        const long double xAt = std::clamp(0.0L, w.xmin, w.xmax);
        const long double yAt = std::clamp(0.0L, w.ymin, w.ymax);
        const double ax = x(xAt);
        const double ay = y(yAt);
        const double xTip = g.right + kArrowBeyondMm;
        const double yTip = g.top - kArrowBeyondMm;
        line({g.left, ay}, {xTip, ay}, kAxisWidthMm, 0);
        line({ax, g.bottom}, {ax, yTip}, kAxisWidthMm, 0);
        layout_.fills.push_back({{{xTip, ay},
                                  {xTip - kArrowLengthMm, ay - kArrowHalfWidthMm},
                                  {xTip - kArrowLengthMm, ay + kArrowHalfWidthMm}}});
        layout_.fills.push_back({{{ax, yTip},
                                  {ax - kArrowHalfWidthMm, yTip + kArrowLengthMm},
                                  {ax + kArrowHalfWidthMm, yTip + kArrowLengthMm}}});
        text(std::string(sheettexts::kAxisX), {xTip, ay - kLabelOffsetMm}, kAxisNameSizeMm,
             TextAnchor::Right);
        text(std::string(sheettexts::kAxisY),
             {ax + kLabelOffsetMm + 0.5, yTip + kAxisNameSizeMm * 0.8}, kAxisNameSizeMm,
             TextAnchor::Left);
        const double below = ay + kTickHalfMm + 0.85 * kTickLabelSizeMm;
        // A zero where the other axis crosses would stand on that axis: the origin
        // gets one "0" at its lower left instead.
        const bool originShown = xAt == 0 && yAt == 0;
        for (const Tick& t : axes.x.ticks) {
            line({x(t.value), ay - kTickHalfMm}, {x(t.value), ay + kTickHalfMm}, kAxisWidthMm, 0);
            if (!t.label.empty() && !(t.value == 0 && xAt == 0))
                text(t.label, {x(t.value), below}, kTickLabelSizeMm, TextAnchor::Centre);
        }
        for (const Tick& t : axes.y.ticks) {
            line({ax - kTickHalfMm, y(t.value)}, {ax + kTickHalfMm, y(t.value)}, kAxisWidthMm, 0);
            if (!t.label.empty() && !(t.value == 0 && yAt == 0))
                text(t.label, {ax - kLabelOffsetMm, y(t.value) + 0.36 * kTickLabelSizeMm},
                     kTickLabelSizeMm, TextAnchor::Right);
        }
        if (originShown)
            text(exactDecimal(0, 0, separator_), {ax - kLabelOffsetMm, below}, kTickLabelSizeMm,
                 TextAnchor::Right);
    }

    void curves() {
        for (const SheetCurve& curve : sheet_.curves) {
            for (const CurvePiece& piece :
                 samplePieces(curve.function, sheet_.window, layout_.scale)) {
                PageStroke stroke{{}, curve.style.widthMm, curve.style.line, 0};
                stroke.points.reserve(piece.size());
                for (const GraphPoint& p : piece) stroke.points.push_back({x(p.x), y(p.y)});
                layout_.strokes.push_back(std::move(stroke));
            }
        }
    }

    double legend(double top) {
        double baseline = top;
        for (const SheetCurve& curve : sheet_.curves) {
            baseline += kLegendLineMm;
            const double middle = baseline - 0.33 * kLegendSizeMm;
            layout_.strokes.push_back(
                {{{layout_.graph.left, middle}, {layout_.graph.left + kLegendSampleMm, middle}},
                 curve.style.widthMm,
                 curve.style.line,
                 0});
            text(schoolNotation(curve.name, curve.function, separator_),
                 {layout_.graph.left + kLegendSampleMm + 3, baseline}, kLegendSizeMm,
                 TextAnchor::Left);
        }
        return baseline;
    }

    // x in the first row, each curve's y in a row of its own, a grid of thin lines.
    double table(double top, double left, double width) {
        const SheetTable& table = *sheet_.table;
        const std::size_t columns = table.xs.size();
        const double cell =
            std::min(kTableCellMostMm, (width - kTableHeadMm) / static_cast<double>(columns));
        const std::size_t rows = 1 + sheet_.curves.size();
        std::vector<std::vector<std::string>> cells(rows);
        for (const long double x : table.xs) cells[0].push_back(sheetNumber(x, separator_));
        for (std::size_t r = 1; r < rows; ++r) {
            const SheetCurve& curve = sheet_.curves[r - 1];
            for (const long double x : table.xs) {
                std::optional<std::string> y;
                if (const std::optional<long double> v = sheetValue(curve.function, x))
                    y = roundedDecimal(*v, table.decimals, separator_);
                cells[r].push_back(
                    table.blank ? "" : y.value_or(std::string(sheettexts::kTableUndefined)));
            }
        }
        // Long numbers shrink the table's type until they fit their cells.
        double size = kTableSizeMm;
        for (const auto& row : cells) {
            for (const std::string& c : row) {
                const double needed = estimatedTextWidthMm(c, kTableSizeMm) + 1;
                if (needed > cell) size = std::min(size, kTableSizeMm * cell / needed);
            }
        }
        size = std::max(size, kTableSmallestSizeMm);
        const double right = left + kTableHeadMm + cell * static_cast<double>(columns);
        const double bottom = top + kTableRowMm * static_cast<double>(rows);
        for (std::size_t r = 0; r <= rows; ++r) {
            const double y = top + kTableRowMm * static_cast<double>(r);
            line({left, y}, {right, y}, kTableLineMm, 0);
        }
        for (std::size_t c = 0; c <= columns; ++c) {
            const double x = left + kTableHeadMm + cell * static_cast<double>(c);
            line({x, top}, {x, bottom}, kTableLineMm, 0);
        }
        line({left, top}, {left, bottom}, kTableLineMm, 0);
        for (std::size_t r = 0; r < rows; ++r) {
            const double baseline =
                top + kTableRowMm * static_cast<double>(r) + kTableRowMm / 2 + 0.36 * kTableSizeMm;
            const std::string head =
                r == 0 ? std::string(sheettexts::kTableX) : sheet_.curves[r - 1].name + "(x)";
            text(head, {left + kTableHeadMm / 2, baseline}, kTableSizeMm, TextAnchor::Centre, true);
            for (std::size_t c = 0; c < columns; ++c) {
                if (cells[r][c].empty()) continue;
                text(cells[r][c],
                     {left + kTableHeadMm + cell * (static_cast<double>(c) + 0.5), baseline}, size,
                     TextAnchor::Centre);
            }
        }
        return bottom;
    }

    void text(std::string words, PagePoint at, double size, TextAnchor anchor, bool bold = false) {
        layout_.texts.push_back({std::move(words), at, size, anchor, bold});
    }

private:
    void line(PagePoint a, PagePoint b, double width, double grey) {
        layout_.strokes.push_back({{a, b}, width, LineStyle::Solid, grey});
    }

    const Sheet& sheet_;
    std::string_view separator_;
    PageLayout& layout_;
};

}  // namespace

PagePoint paperSize(Paper paper) {
    return paper == Paper::A4Portrait ? PagePoint{210, 297} : PagePoint{297, 210};
}

std::variant<PageLayout, UnitTooLarge> layoutSheet(const Sheet& sheet, std::string_view separator) {
    PageLayout layout;
    const PagePoint paper = paperSize(sheet.paper);
    layout.widthMm = paper.x;
    layout.heightMm = paper.y;
    const SheetWindow& w = sheet.window;
    const double xUnits = static_cast<double>(w.xmax - w.xmin);
    const double yUnits = static_cast<double>(w.ymax - w.ymin);

    const double top = kPageMarginMm + (sheet.title.empty() ? 0 : kTitleRoomMm) + kTopRoomMm;
    const double legendHeight = static_cast<double>(sheet.curves.size()) * kLegendLineMm + 4;
    const double bottom =
        paper.y - kPageMarginMm - legendHeight - tableHeight(sheet) - kBottomRoomMm;
    const double roomHeight = bottom - top;

    // The numbers left of the graph need room whose width depends on the step they
    // are written at, which depends on the room: a few rounds settle it.
    double leftRoom = 10;
    Axes axes;
    for (int round = 0; round < 3; ++round) {
        const double roomWidth = paper.x - 2 * kPageMarginMm - leftRoom - kRightRoomMm;
        if (sheet.unitCm) {
            const double mmPerUnit = static_cast<double>(*sheet.unitCm) * 10;
            const double width = mmPerUnit * xUnits;
            const double height = mmPerUnit * yUnits;
            if (width > roomWidth || height > roomHeight)
                return UnitTooLarge{width / 10, height / 10, roomWidth / 10, roomHeight / 10};
            layout.scale = {mmPerUnit, mmPerUnit};
            const double left = kPageMarginMm + leftRoom + (roomWidth - width) / 2;
            layout.graph = {left, top, left + width, top + height};
        } else {
            const double height = std::min(roomHeight, roomWidth);
            layout.scale = {roomWidth / xUnits, height / yUnits};
            layout.graph = {kPageMarginMm + leftRoom, top, kPageMarginMm + leftRoom + roomWidth,
                            top + height};
        }
        axes = ticksFor(sheet, layout.scale, separator);
        leftRoom = widestNumber(axes.y) + kLabelOffsetMm + 1;
    }

    Page page(sheet, separator, layout);
    if (!sheet.title.empty())
        page.text(sheet.title, {kPageMarginMm, kPageMarginMm + kTitleSizeMm}, kTitleSizeMm,
                  TextAnchor::Left, true);
    if (sheet.grid) page.grid(axes);
    page.axes(axes);
    page.curves();
    double legendEnd = page.legend(layout.graph.bottom + kBottomRoomMm);
    if (sheet.table && !sheet.table->xs.empty() && !sheet.curves.empty())
        legendEnd = page.table(legendEnd + kTableGapMm, kPageMarginMm, paper.x - 2 * kPageMarginMm);
    layout.content = {kPageMarginMm - kContentPaddingMm, kPageMarginMm - kContentPaddingMm,
                      paper.x - kPageMarginMm + kContentPaddingMm,
                      std::max(legendEnd, layout.graph.bottom + kBottomRoomMm) + kContentPaddingMm};
    return layout;
}

}  // namespace plot
