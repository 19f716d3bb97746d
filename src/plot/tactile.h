// SPDX-License-Identifier: GPL-3.0-or-later
// The tactile copy of a drawing: A4 pages for swell paper and embossing, in
// millimetres from the page's top-left corner. Black only; curves told apart by
// texture, never by colour; axes with arrowheads; ticks only where a label
// stands; every label in braille dots of the German standard cell, kept 3 mm
// clear of every line; a braille key naming each curve by its texture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/drawingrecord.h"
#include "plot/showncurve.h"

namespace plot::tactile {

struct Mm {
    double x = 0;
    double y = 0;
    friend constexpr bool operator==(Mm, Mm) = default;
};

// The page and the German standard braille cell ("Marburg Medium").
inline constexpr double kPageWidth = 210.0;
inline constexpr double kPageHeight = 297.0;
inline constexpr double kDotDistance = 2.5;
inline constexpr double kCellPitch = 6.0;
inline constexpr double kLinePitch = 10.0;
inline constexpr double kDotDiameter = 1.5;

// The guidelines' widths and distances.
inline constexpr double kCurveWidth = 1.5;
inline constexpr double kAxisWidth = 1.0;
inline constexpr double kTickLength = 6.0;
inline constexpr double kClearance = 3.0;
inline constexpr double kLabelDistance = 6.0;
inline constexpr double kDashLength = 6.0;
inline constexpr double kDashGap = 4.0;
/// A dotted curve: raised discs wider and further apart than braille dots.
inline constexpr double kTextureDotDiameter = 2.0;
inline constexpr double kTextureDotPitch = 5.0;

inline constexpr std::size_t kCurvesPerPage = 3;

enum class Texture { Solid, Dashed, Dotted };

/// A point of a curve in graph coordinates.
struct GraphPoint {
    double x = 0;
    double y = 0;
};

/// One curve to feel: its name for the key, its texture (textureOf tells the
/// caller one that differs from its page's others), and its sampled pieces,
/// each a run of points where the curve is defined.
struct Curve {
    std::string name;
    Texture texture = Texture::Solid;
    std::vector<std::vector<GraphPoint>> pieces;
};

/// A line of constant width; `round` ends and joins it with round caps (a
/// curve), else with square-cut ends (an axis, a tick).
struct Stroke {
    std::vector<Mm> points;
    double width = 0;
    bool round = false;
};

struct Disc {
    Mm centre;
    double diameter = 0;
};

/// A filled triangle: an arrowhead.
struct Triangle {
    Mm a, b, c;
};

/// A text in braille: its lines of cells (Unicode braille, U+2800 …), one
/// line pitch apart, and where the top-left dot of its first cell stands.
struct BrailleText {
    std::vector<std::u32string> lines;
    Mm origin;
    /// The rectangle its dots cover, dots' edges included.
    Mm topLeft() const;
    Mm bottomRight() const;
    /// The centres of its raised dots.
    std::vector<Disc> dots() const;
};

/// The line in light grey along the foot of a page, for a sighted helper.
struct PrintLine {
    std::string text;
    Mm baselineStart;
    double size = 0;
};

struct Page {
    /// Axes and ticks.
    std::vector<Stroke> axes;
    std::vector<Triangle> arrowheads;
    /// Solid and dashed curves, the key's samples included.
    std::vector<Stroke> curves;
    /// The discs of dotted curves.
    std::vector<Disc> curveDots;
    /// Axis labels, names of the axes, and the key's lines.
    std::vector<BrailleText> braille;
    PrintLine printLine;
};

/// Up to kCurvesPerPage curves a page; the axes, labels and key on each page.
struct Document {
    std::vector<Page> pages;
    /// The names cut short in the key because they did not fit.
    std::vector<std::string> shortened;
};

/// The window of a tactile page: any finite bounds with xmin < xmax and
/// ymin < ymax; where a step is set, the labels of that axis stand at multiples
/// of it (every n-th where they would crowd), else at a 1-2-5 step of the
/// program's choosing. Numbers are written with a decimal comma.
struct Bounds {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::optional<double> xStep, yStep;
};

Bounds boundsOf(const Window& window);

/// Braille of a text (UTF-8), or nothing when it cannot be translated.
using Braille = std::function<std::optional<std::u32string>(std::string_view text)>;

/// The document for `curves` in the window `bounds` (xmin < xmax, ymin < ymax,
/// as a drawn window always is), each curve with the texture it is given, with
/// the print line headed `title`; without curves, one page of axes. A number
/// label a curve passes moves to the other side of its axis, or is left out
/// with its tick. Nothing when a text cannot be translated.
std::optional<Document> layOut(const std::vector<Curve>& curves, const Bounds& bounds,
                               std::string_view title, const Braille& braille);
std::optional<Document> layOut(const std::vector<Curve>& curves, const Window& bounds,
                               std::string_view title, const Braille& braille);

/// `v` written with `decimals` places after a decimal comma, "-" for minus, no "-0".
std::string numberText(double v, int decimals);

/// The fewest decimals (at most 6) that write `v` exactly enough for a label.
int decimalsOf(double v);

/// The texture for the n-th curve of a document, so that the curves of a page
/// differ: solid, dashed, dotted, and round again on the next page.
Texture textureOf(std::size_t index);

/// `function` sampled at `samples` + 1 evenly spaced x across `bounds`, broken
/// where it is undefined (its arithmetic fails). Values far outside the window
/// are held at a distance from it that no page can tell from theirs.
std::vector<std::vector<GraphPoint>> sampledPieces(const CurveFunction& function,
                                                   const Bounds& bounds, int samples = 1200);
/// The same for a function given by its values: nothing where it is undefined.
using Values = std::function<std::optional<long double>(long double x)>;
std::vector<std::vector<GraphPoint>> sampledPieces(const Values& value, const Bounds& bounds,
                                                   int samples = 1200);
std::vector<std::vector<GraphPoint>> sampledPieces(const CurveFunction& function,
                                                   const Window& bounds, int samples = 1200);

/// The document as one SVG picture, its pages one below the other, in
/// millimetres; the print line in light grey.
std::string svgOf(const Document& document);

/// The grey of the print line, which does not swell.
inline constexpr int kPrintGrey = 0xB4;

/// The dot numbers (1 … 8) of a braille cell, as bits 0 … 7 of its code point.
std::uint8_t dotBits(char32_t cell);

}  // namespace plot::tactile
