// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/tactile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace plot::tactile {

namespace {

constexpr double kMargin = 12.0;
constexpr double kArrowLength = 5.0;
constexpr double kArrowHalfWidth = 2.0;
/// How far an axis reaches beyond the window, its arrowhead included.
constexpr double kAxisOverhang = 8.0;
constexpr double kLargestSide = 140.0;
constexpr double kKeySampleLength = 24.0;
constexpr double kPrintSize = 3.0;
/// Room kept free between placements computed to the clearance exactly, against rounding.
constexpr double kSlack = 0.25;
constexpr std::size_t kLongestPrintLine = 120;
/// The most of a curve a label's white gap may take; a label that would take
/// more is left out.
constexpr double kLongestGap = 2 * kCellPitch;
/// How far a label's dots keep from its axis: beyond its tick by the clearance.
constexpr double kBeyondTick = kTickLength / 2 + kAxisWidth / 2 + kClearance + 2 * kSlack;

constexpr char32_t kBlankCell = U'\u2800';

double cellsWidth(std::size_t cells) {
    return cells == 0 ? 0.0
                      : static_cast<double>(cells - 1) * kCellPitch + kDotDistance + kDotDiameter;
}

// A rectangle by its corners, top-left first.
struct Box {
    Mm min, max;
    Box grown(double by) const { return {{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
};

Box boxOf(const BrailleText& text) {
    return {text.topLeft(), text.bottomRight()};
}

double distance(Mm a, Mm b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double pointToSegment(Mm p, Mm a, Mm b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0 ? 0.0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

double pointToBox(Mm p, const Box& box) {
    const double dx = std::max({box.min.x - p.x, 0.0, p.x - box.max.x});
    const double dy = std::max({box.min.y - p.y, 0.0, p.y - box.max.y});
    return std::hypot(dx, dy);
}

// The part [t0, t1] of the segment a→b inside `box`, by Liang and Barsky's clipping.
std::optional<std::pair<double, double>> insidePart(Mm a, Mm b, const Box& box) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double from[2] = {a.x, a.y};
    const double low[2] = {box.min.x, box.min.y};
    const double high[2] = {box.max.x, box.max.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return std::nullopt;
            continue;
        }
        double enter = (low[axis] - from[axis]) / d[axis];
        double leave = (high[axis] - from[axis]) / d[axis];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return std::nullopt;
    }
    return std::pair{t0, t1};
}

double segmentToBox(Mm a, Mm b, const Box& box) {
    if (insidePart(a, b, box)) return 0.0;
    const Mm corners[4] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    double nearest = std::min(pointToBox(a, box), pointToBox(b, box));
    for (const Mm corner : corners) nearest = std::min(nearest, pointToSegment(corner, a, b));
    return nearest;
}

double boxToBox(const Box& a, const Box& b) {
    const double dx = std::max({a.min.x - b.max.x, 0.0, b.min.x - a.max.x});
    const double dy = std::max({a.min.y - b.max.y, 0.0, b.min.y - a.max.y});
    return std::hypot(dx, dy);
}

Mm along(Mm a, Mm b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

using Polyline = std::vector<Mm>;

// Continues the polyline being built with a→b, or starts a new one where the
// segment does not begin at its end.
void append(std::vector<Polyline>& lines, Mm a, Mm b) {
    if (lines.empty() || lines.back().empty() || !(lines.back().back() == a)) lines.push_back({a});
    lines.back().push_back(b);
}

// The parts of `lines` inside `box`.
std::vector<Polyline> keptInside(const std::vector<Polyline>& lines, const Box& box) {
    std::vector<Polyline> kept;
    for (const Polyline& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (const auto part = insidePart(line[i - 1], line[i], box))
                append(kept, along(line[i - 1], line[i], part->first),
                       along(line[i - 1], line[i], part->second));
        }
        kept.emplace_back();
    }
    std::erase_if(kept, [](const Polyline& l) { return l.size() < 2; });
    return kept;
}

// The parts of `lines` outside `box`: a white gap where they pass it.
std::vector<Polyline> keptOutside(const std::vector<Polyline>& lines, const Box& box) {
    std::vector<Polyline> kept;
    for (const Polyline& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            const Mm a = line[i - 1];
            const Mm b = line[i];
            const auto part = insidePart(a, b, box);
            if (!part) {
                append(kept, a, b);
                continue;
            }
            if (part->first > 0) append(kept, a, along(a, b, part->first));
            kept.emplace_back();
            if (part->second < 1) append(kept, along(a, b, part->second), b);
        }
        kept.emplace_back();
    }
    std::erase_if(kept, [](const Polyline& l) { return l.size() < 2; });
    return kept;
}

// The dashes along a polyline: kDashLength of line, then kDashGap of paper.
std::vector<Polyline> dashesOf(const Polyline& line) {
    std::vector<Polyline> dashes;
    bool marking = true;
    double left = kDashLength;  // of the current dash or gap
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double length = distance(line[i - 1], line[i]);
        double s = 0.0;
        while (length - s > 0) {
            const double step = std::min(length - s, left);
            if (marking)
                append(dashes, along(line[i - 1], line[i], s / length),
                       along(line[i - 1], line[i], (s + step) / length));
            s += step;
            left -= step;
            if (left <= 0) {
                marking = !marking;
                left = marking ? kDashLength : kDashGap;
                if (marking) dashes.emplace_back();
            }
        }
    }
    std::erase_if(dashes, [](const Polyline& l) { return l.size() < 2; });
    return dashes;
}

// The centres of a dotted line's discs: one at its start, then one every
// kTextureDotPitch along it.
std::vector<Mm> dotsOf(const Polyline& line) {
    std::vector<Mm> dots;
    double toNext = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double length = distance(line[i - 1], line[i]);
        double s = toNext;
        for (; s < length; s += kTextureDotPitch)
            dots.push_back(along(line[i - 1], line[i], s / length));
        toNext = s - length;
    }
    return dots;
}

void addTextured(Page& page, const std::vector<Polyline>& lines, Texture texture) {
    for (const Polyline& line : lines) {
        switch (texture) {
            case Texture::Solid:
                page.curves.push_back({line, kCurveWidth, true});
                break;
            case Texture::Dashed:
                for (Polyline& dash : dashesOf(line))
                    page.curves.push_back({std::move(dash), kCurveWidth, true});
                break;
            case Texture::Dotted:
                for (const Mm centre : dotsOf(line))
                    page.curveDots.push_back({centre, kTextureDotDiameter});
                break;
        }
    }
}

class Layout {
public:
    Layout(const Bounds& bounds, const Braille& braille) : bounds_(bounds), braille_(braille) {}

    std::optional<Page> page(const std::vector<const Curve*>& curves, const std::string& pageText,
                             std::vector<std::string>& shortened, const std::string& printText) {
        page_ = Page{};
        obstacles_.clear();
        ticked_.clear();
        if (!frame() || !axes() || !labelsOfX() || !labelsOfY()) return std::nullopt;
        std::vector<std::vector<Polyline>> lines;
        for (const Curve* curve : curves) lines.push_back(onPage(*curve));
        yieldToCurves(lines);
        for (std::size_t i = 0; i < curves.size(); ++i)
            addCurve(std::move(lines[i]), curves[i]->texture);
        if (!key(curves, pageText, shortened)) return std::nullopt;
        std::string line = printText;
        if (line.size() > kLongestPrintLine) line = utf8Prefix(line, kLongestPrintLine) + "…";
        page_.printLine = {line, {kMargin, kPageHeight - kMargin + kPrintSize}, kPrintSize};
        return std::move(page_);
    }

private:
    std::optional<std::u32string> text(const std::string& utf8) {
        if (const auto found = cache_.find(utf8); found != cache_.end()) return found->second;
        std::optional<std::u32string> cells = braille_(utf8);
        if (cells) cache_.emplace(utf8, *cells);
        return cells;
    }

    static std::string utf8Prefix(const std::string& text, std::size_t bytes) {
        while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
        return text.substr(0, bytes);
    }

    // The window's square on the page, with room left of it for the widest
    // label of y and below it for the labels of x and the key.
    bool frame() {
        std::size_t widest = 0;
        const int decimals = bounds_.yStep
                                 ? decimalsOf(*bounds_.yStep)
                                 : std::max(decimalsOf(bounds_.ymin), decimalsOf(bounds_.ymax));
        for (const double bound : {bounds_.ymin, bounds_.ymax}) {
            const auto cells = text(numberText(bound, decimals));
            if (!cells) return false;
            widest = std::max(widest, cells->size());
        }
        const double left = kMargin + cellsWidth(widest) + kTickLength / 2 + kAxisWidth / 2 +
                            kClearance + 2 * kSlack;
        const double right = kPageWidth - kMargin - kAxisOverhang;
        side_ = std::min(kLargestSide, right - left);
        area_ = {{left, kMargin + kAxisOverhang + kCellPitch}, {left + side_, 0}};
        area_.max.y = area_.min.y + side_;
        return true;
    }

    double pageX(double x) const {
        return area_.min.x + (x - bounds_.xmin) / (bounds_.xmax - bounds_.xmin) * side_;
    }
    double pageY(double y) const {
        return area_.max.y - (y - bounds_.ymin) / (bounds_.ymax - bounds_.ymin) * side_;
    }

    // Each axis where the other's zero lies, or at the window's edge nearest to it.
    bool axes() {
        axisValueX_ = std::clamp(0.0, bounds_.xmin, bounds_.xmax);
        axisValueY_ = std::clamp(0.0, bounds_.ymin, bounds_.ymax);
        const double ax = pageX(axisValueX_);
        const double ay = pageY(axisValueY_);
        const double xEnd = area_.max.x + kAxisOverhang;
        const double yEnd = area_.min.y - kAxisOverhang;
        addObstacle(Stroke{{{area_.min.x, ay}, {xEnd - kArrowLength, ay}}, kAxisWidth, false});
        addObstacle(Stroke{{{ax, area_.max.y}, {ax, yEnd + kArrowLength}}, kAxisWidth, false});
        page_.arrowheads.push_back({{xEnd, ay},
                                    {xEnd - kArrowLength, ay - kArrowHalfWidth},
                                    {xEnd - kArrowLength, ay + kArrowHalfWidth}});
        page_.arrowheads.push_back({{ax, yEnd},
                                    {ax - kArrowHalfWidth, yEnd + kArrowLength},
                                    {ax + kArrowHalfWidth, yEnd + kArrowLength}});
        for (const Triangle& t : page_.arrowheads)
            for (const auto& [a, b] : {std::pair{t.a, t.b}, {t.b, t.c}, {t.c, t.a}})
                obstacles_.push_back({{a, b}, 0.0, false});
        // The names of the axes: x above its arrowhead's end, y right of its tip,
        // both as far from the axis as a tick at the window's edge reaches.
        const auto x = text("x");
        const auto y = text("y");
        if (!x || !y) return false;
        const double clear = kClearance + kSlack;
        const double beside = kTickLength / 2 + kAxisWidth / 2;
        BrailleText xName{{*x}, {}};
        xName.origin = {xEnd - cellsWidth(x->size()) + kDotDiameter / 2,
                        ay - beside - clear - cellHeight(*x) + kDotDiameter / 2};
        BrailleText yName{{*y}, {ax + beside + clear + kDotDiameter / 2, yEnd + kDotDiameter / 2}};
        for (BrailleText* name : {&xName, &yName})
            if (fits(*name, nullptr)) place(std::move(*name), nullptr);
        return true;
    }

    static double cellHeight(const std::u32string& cells) {
        const bool eightDots = std::any_of(cells.begin(), cells.end(),
                                           [](char32_t c) { return (dotBits(c) & 0xC0) != 0; });
        return (eightDots ? 3 : 2) * kDotDistance + kDotDiameter;
    }

    void addObstacle(Stroke stroke) {
        for (std::size_t i = 1; i < stroke.points.size(); ++i)
            obstacles_.push_back({{stroke.points[i - 1], stroke.points[i]}, stroke.width, false});
        page_.axes.push_back(std::move(stroke));
    }

    // A label fits where its dots keep clear of every line and a cell from every
    // other label, and its tick clear of every other label, all on the page.
    bool fits(const BrailleText& label, const Stroke* tick,
              std::size_t self = std::numeric_limits<std::size_t>::max()) const {
        const Box box = boxOf(label);
        if (box.min.x < kMargin || box.max.x > kPageWidth - kMargin || box.min.y < kMargin)
            return false;
        for (const Stroke& line : obstacles_)
            if (segmentToBox(line.points[0], line.points[1], box) <
                kClearance + line.width / 2 + kSlack)
                return false;
        for (std::size_t i = 0; i < page_.braille.size(); ++i) {
            if (i == self) continue;
            const Box otherBox = boxOf(page_.braille[i]);
            if (boxToBox(box, otherBox) < kLabelDistance + kSlack) return false;
            if (tick && segmentToBox(tick->points[0], tick->points[1], otherBox) <
                            kClearance + tick->width / 2 + kSlack)
                return false;
        }
        return true;
    }

    void place(BrailleText label, const Stroke* tick) {
        if (tick) addObstacle(*tick);
        page_.braille.push_back(std::move(label));
    }

    void place(BrailleText label, BrailleText other, const Stroke& tick) {
        ticked_.push_back({page_.braille.size(), page_.axes.size(), std::move(other)});
        place(std::move(label), &tick);
    }

    // The steps a label may stand at, finest first: the set step and its
    // multiples by 2, 5, 10, 20 …, else the 1-2-5 steps from the finest a cell
    // could keep apart; none wider than the axis.
    static std::vector<double> stepsOf(double span, double pagePerUnit,
                                       const std::optional<double>& set) {
        std::vector<double> steps;
        // No label is narrower than a cell, so no closer step can do.
        const double closest = (kLabelDistance + cellsWidth(1)) / pagePerUnit;
        const double base = set ? *set : std::pow(10.0, std::floor(std::log10(closest)));
        for (double decade = base; decade <= span; decade *= 10)
            for (const double factor : {1.0, 2.0, 5.0})
                if (factor * decade <= span) steps.push_back(factor * decade);
        return steps;
    }

    // The labels of one axis at the finest step whose labels stand a cell
    // apart; a label that would crowd another line or label is left out, never
    // drawn over it.
    template <class Label>
    bool labels(double low, double high, double skip, double pagePerUnit, double labelExtent,
                const std::optional<double>& set, Label makeLabel) {
        const double span = high - low;
        for (const double step : stepsOf(span, pagePerUnit, set)) {
            // Each number with the fewest decimals it needs: "1" beside "0,5", not "1,0".
            const int finest = decimalsOf(step);
            const auto written = [finest](double v) {
                return numberText(v, std::min(finest, decimalsOf(v)));
            };
            // Counted in steps, so that no sum of steps drifts off a multiple.
            const double tolerance = 1e-9;
            std::vector<double> values;
            for (double n = std::ceil(low / step - tolerance); n * step <= high + step * tolerance;
                 ++n)
                if (std::abs(n * step - skip) > step * tolerance) values.push_back(n * step);
            double widest = 0;
            for (const double v : values) {
                const auto cells = text(written(v));
                if (!cells) return false;
                widest =
                    std::max(widest, labelExtent == 0 ? cellsWidth(cells->size()) : labelExtent);
            }
            if (step * pagePerUnit < widest + kLabelDistance + kSlack) continue;
            // Each label on its usual side of the axis, else on the other.
            for (const double v : values) {
                auto [label, other, tick] = makeLabel(v, *text(written(v)));
                if (fits(label, &tick))
                    place(std::move(label), std::move(other), tick);
                else if (fits(other, &tick))
                    place(std::move(other), std::move(label), tick);
            }
            return true;
        }
        return true;
    }

    bool labelsOfX() {
        const double ay = pageY(axisValueY_);
        return labels(
            bounds_.xmin, bounds_.xmax, axisValueX_, side_ / (bounds_.xmax - bounds_.xmin), 0,
            bounds_.xStep, [&](double v, const std::u32string& cells) {
                const double px = pageX(v);
                BrailleText label{{cells},
                                  {px - cellsWidth(cells.size()) / 2 + kDotDiameter / 2,
                                   ay + kBeyondTick + kDotDiameter / 2}};
                BrailleText above = label;
                above.origin.y = ay - kBeyondTick - cellHeight(cells) + kDotDiameter / 2;
                Stroke tick{
                    {{px, ay - kTickLength / 2}, {px, ay + kTickLength / 2}}, kAxisWidth, false};
                return std::tuple{label, above, tick};
            });
    }

    bool labelsOfY() {
        const double ax = pageX(axisValueX_);
        return labels(
            bounds_.ymin, bounds_.ymax, axisValueY_, side_ / (bounds_.ymax - bounds_.ymin),
            2 * kDotDistance + kDotDiameter, bounds_.yStep,
            [&](double v, const std::u32string& cells) {
                const double py = pageY(v);
                const double width = cellsWidth(cells.size());
                BrailleText label{{cells},
                                  {ax - kBeyondTick - width + kDotDiameter / 2, py - kDotDistance}};
                BrailleText right = label;
                right.origin.x = ax + kBeyondTick + kDotDiameter / 2;
                Stroke tick{
                    {{ax - kTickLength / 2, py}, {ax + kTickLength / 2, py}}, kAxisWidth, false};
                return std::tuple{label, right, tick};
            });
    }

    // The curve's pieces on the page, inside the window.
    std::vector<Polyline> onPage(const Curve& curve) const {
        std::vector<Polyline> lines;
        for (const std::vector<GraphPoint>& piece : curve.pieces) {
            Polyline line;
            for (const GraphPoint& p : piece) line.push_back({pageX(p.x), pageY(p.y)});
            lines.push_back(std::move(line));
        }
        return keptInside(lines, area_);
    }

    static double gap() {
        return kClearance + std::max(kCurveWidth, kTextureDotDiameter) / 2 + kSlack;
    }

    // The length of the curves a label's white gap would take.
    double taken(const BrailleText& label, const std::vector<std::vector<Polyline>>& curves) const {
        const Box around = boxOf(label).grown(gap());
        double length = 0;
        for (const std::vector<Polyline>& lines : curves)
            for (const Polyline& line : lines)
                for (std::size_t i = 1; i < line.size(); ++i)
                    if (const auto part = insidePart(line[i - 1], line[i], around))
                        length += (part->second - part->first) * distance(line[i - 1], line[i]);
        return length;
    }

    // A label whose white gap would take a stretch of a curve moves to the
    // other side of its axis where it takes less there, and is left out with
    // its tick where it would still take more than a short stretch: the curve
    // is what the page is for.
    void yieldToCurves(const std::vector<std::vector<Polyline>>& curves) {
        std::vector<bool> dropped(page_.braille.size(), false);
        std::vector<bool> droppedTick(page_.axes.size(), false);
        for (Ticked& t : ticked_) {
            double here = taken(page_.braille[t.label], curves);
            if (here == 0) continue;
            const double there = taken(t.other, curves);
            if (there < here && fits(t.other, nullptr, t.label)) {
                std::swap(page_.braille[t.label], t.other);
                here = there;
            }
            if (here > kLongestGap) dropped[t.label] = droppedTick[t.tick] = true;
        }
        eraseMarked(page_.braille, dropped);
        eraseMarked(page_.axes, droppedTick);
    }

    template <class T>
    static void eraseMarked(std::vector<T>& items, const std::vector<bool>& marked) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (marked[i]) continue;
            if (kept != i) items[kept] = std::move(items[i]);
            ++kept;
        }
        items.resize(kept);
    }

    void addCurve(std::vector<Polyline> lines, Texture texture) {
        for (const BrailleText& label : page_.braille)
            lines = keptOutside(lines, boxOf(label).grown(gap()));
        addTextured(page_, lines, texture);
    }

    // First, where there are several pages, which page this is; then one entry
    // a curve: a sample of its texture, then its name in braille, broken at
    // blanks onto the lines the page has room for, an empty line between entries.
    bool key(const std::vector<const Curve*>& curves, const std::string& pageText,
             std::vector<std::string>& shortened) {
        const double top =
            area_.max.y + kBeyondTick + 2 * kDotDistance + kDotDiameter + kLabelDistance + kSlack;
        const double bottom = kPageHeight - kMargin - kPrintSize - kClearance;
        auto totalLines = static_cast<std::size_t>((bottom - top) / kLinePitch);
        double y = top + kDotDiameter / 2;
        if (!pageText.empty()) {
            const auto cells = text(pageText);
            if (!cells) return false;
            page_.braille.push_back({{*cells}, {kMargin + kDotDiameter / 2, y}});
            y += 2 * kLinePitch;
            totalLines -= 2;
        }
        const std::size_t entries = curves.size();
        if (entries == 0) return true;
        const std::size_t perEntry = std::max<std::size_t>(1, (totalLines + 1) / entries - 1);
        const double textX =
            kMargin + kKeySampleLength + kCurveWidth / 2 + kClearance + kSlack + kDotDiameter / 2;
        const auto perLine =
            static_cast<std::size_t>(
                (kPageWidth - kMargin - textX - kDotDistance - kDotDiameter / 2) / kCellPitch) +
            1;
        const auto mark = text("...");
        if (!mark) return false;
        for (std::size_t i = 0; i < entries; ++i) {
            const auto name = text(curves[i]->name);
            if (!name) return false;
            bool cut = false;
            std::vector<std::u32string> lines = broken(*name, perLine, perEntry, *mark, cut);
            if (cut) shortened.push_back(curves[i]->name);
            const double sampleY = y + kDotDistance;
            addTextured(
                page_,
                {{{kMargin + kCurveWidth / 2, sampleY}, {kMargin + kKeySampleLength, sampleY}}},
                curves[i]->texture);
            const std::size_t used = lines.size();
            page_.braille.push_back({std::move(lines), {textX, y}});
            y += static_cast<double>(used + 1) * kLinePitch;
        }
        return true;
    }

    static std::vector<std::u32string> broken(const std::u32string& cells, std::size_t perLine,
                                              std::size_t maxLines, const std::u32string& mark,
                                              bool& cut) {
        std::vector<std::u32string> lines;
        std::size_t at = 0;
        while (at < cells.size()) {
            while (at < cells.size() && cells[at] == kBlankCell) ++at;
            if (at == cells.size()) break;
            std::size_t end = std::min(cells.size(), at + perLine);
            if (end < cells.size()) {
                const std::size_t blank = cells.rfind(kBlankCell, end);
                if (blank != std::u32string::npos && blank > at) end = blank;
            }
            if (lines.size() + 1 == maxLines && end < cells.size()) {
                const std::size_t room = perLine > mark.size() ? perLine - mark.size() : 0;
                lines.push_back(cells.substr(at, std::min(end - at, room)) + mark);
                cut = true;
                return lines;
            }
            lines.push_back(cells.substr(at, end - at));
            at = end;
        }
        if (lines.empty()) lines.emplace_back();
        return lines;
    }

    Bounds bounds_;
    const Braille& braille_;
    std::map<std::string, std::u32string> cache_;
    Page page_;
    std::vector<Stroke> obstacles_;
    /// Each number label with its tick (indices into page_.braille and
    /// page_.axes) and where it would stand on the other side of its axis.
    struct Ticked {
        std::size_t label;
        std::size_t tick;
        BrailleText other;
    };
    std::vector<Ticked> ticked_;
    Box area_;
    double side_ = 0;
    double axisValueX_ = 0;
    double axisValueY_ = 0;
};

}  // namespace

Mm BrailleText::topLeft() const {
    return {origin.x - kDotDiameter / 2, origin.y - kDotDiameter / 2};
}

Mm BrailleText::bottomRight() const {
    std::size_t widest = 0;
    bool eightDots = false;
    for (const std::u32string& line : lines) {
        widest = std::max(widest, line.size());
        for (const char32_t c : line) eightDots = eightDots || (dotBits(c) & 0xC0) != 0;
    }
    const double lastLine = static_cast<double>(lines.empty() ? 0 : lines.size() - 1) * kLinePitch;
    return {origin.x - kDotDiameter / 2 + cellsWidth(widest),
            origin.y + lastLine + (eightDots ? 3 : 2) * kDotDistance + kDotDiameter / 2};
}

std::vector<Disc> BrailleText::dots() const {
    // Dots 1-2-3 and 7 down the left column, 4-5-6 and 8 down the right.
    static constexpr int kColumn[8] = {0, 0, 0, 1, 1, 1, 0, 1};
    static constexpr int kRow[8] = {0, 1, 2, 0, 1, 2, 3, 3};
    std::vector<Disc> discs;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        for (std::size_t i = 0; i < lines[l].size(); ++i) {
            const std::uint8_t bits = dotBits(lines[l][i]);
            for (int dot = 0; dot < 8; ++dot) {
                if (!(bits & (1u << dot))) continue;
                discs.push_back(
                    {{origin.x + static_cast<double>(i) * kCellPitch + kColumn[dot] * kDotDistance,
                      origin.y + static_cast<double>(l) * kLinePitch + kRow[dot] * kDotDistance},
                     kDotDiameter});
            }
        }
    }
    return discs;
}

std::uint8_t dotBits(char32_t cell) {
    if (cell < 0x2800 || cell > 0x28FF) return 0;
    return static_cast<std::uint8_t>(cell - 0x2800);
}

Texture textureOf(std::size_t index) {
    constexpr Texture kOrder[kCurvesPerPage] = {Texture::Solid, Texture::Dashed, Texture::Dotted};
    return kOrder[index % kCurvesPerPage];
}

Bounds boundsOf(const Window& window) {
    return {static_cast<double>(window.xmin),
            static_cast<double>(window.xmax),
            static_cast<double>(window.ymin),
            static_cast<double>(window.ymax),
            {},
            {}};
}

std::string numberText(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const auto units = static_cast<std::int64_t>(std::llround(v * scale));
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string digits = std::to_string(magnitude);
    if (decimals > 0) {
        const auto places = static_cast<std::size_t>(decimals);
        if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, ",");
    }
    return (units < 0 ? "-" : "") + digits;
}

int decimalsOf(double v) {
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scaled = v * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::abs(scaled)))
            return decimals;
    }
    return 6;
}

std::optional<Document> layOut(const std::vector<Curve>& curves, const Window& bounds,
                               std::string_view title, const Braille& braille) {
    return layOut(curves, boundsOf(bounds), title, braille);
}

std::optional<Document> layOut(const std::vector<Curve>& curves, const Bounds& bounds,
                               std::string_view title, const Braille& braille) {
    Document document;
    Layout layout(bounds, braille);
    const std::size_t pages =
        std::max<std::size_t>(1, (curves.size() + kCurvesPerPage - 1) / kCurvesPerPage);
    // In the order of the textures.
    static constexpr std::string_view kTextureNames[kCurvesPerPage] = {"durchgezogen",
                                                                       "gestrichelt", "gepunktet"};
    for (std::size_t p = 0; p < pages; ++p) {
        std::vector<const Curve*> onPage;
        const std::string pageText =
            pages > 1 ? "Seite " + std::to_string(p + 1) + " von " + std::to_string(pages) : "";
        std::string print(title);
        if (pages > 1) print += " – " + pageText;
        for (std::size_t i = p * kCurvesPerPage;
             i < std::min(curves.size(), (p + 1) * kCurvesPerPage); ++i) {
            onPage.push_back(&curves[i]);
            print += std::string(i % kCurvesPerPage == 0 ? " – " : "; ") +
                     std::string(kTextureNames[static_cast<std::size_t>(curves[i].texture)]) +
                     ": " + curves[i].name;
        }
        auto page = layout.page(onPage, pageText, document.shortened, print);
        if (!page) return std::nullopt;
        document.pages.push_back(std::move(*page));
    }
    return document;
}

}  // namespace plot::tactile
