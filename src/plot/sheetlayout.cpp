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
    const double bottom = paper.y - kPageMarginMm - legendHeight - kBottomRoomMm;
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
    const double legendEnd = page.legend(layout.graph.bottom + kBottomRoomMm);
    layout.content = {kPageMarginMm - kContentPaddingMm, kPageMarginMm - kContentPaddingMm,
                      paper.x - kPageMarginMm + kContentPaddingMm,
                      std::max(legendEnd, layout.graph.bottom + kBottomRoomMm) + kContentPaddingMm};
    return layout;
}

}  // namespace plot
