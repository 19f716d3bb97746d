// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture helpers for the function dialogs' tests: the bounds in the main
// window, the picture a command should leave (made by the engine on a surface
// of its own), and a comparison that names the pixels that differ.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../plot/surfacepixels.h"
#include "Unit1.h"
#include "plot/coordinates.h"
#include "plot/curve.h"
#include "plot/surface.h"
#include "toolkit/text.h"

namespace dialogtest {

struct Bounds {
    const char* xmin = "-10";
    const char* xmax = "10";
    const char* ymin = "-10";
    const char* ymax = "10";
};

inline void setBounds(const Bounds& bounds) {
    MainProgram->edxmin->setText(QString::fromUtf8(bounds.xmin));
    MainProgram->edxmax->setText(QString::fromUtf8(bounds.xmax));
    MainProgram->edymin->setText(QString::fromUtf8(bounds.ymin));
    MainProgram->edymax->setText(QString::fromUtf8(bounds.ymax));
}

/// A number text written with a comma, in the separator the windows read.
inline QString localNumber(const char* withComma) {
    QString text = QString::fromUtf8(withComma);
    return text.replace(u',', toolkit::fromUtf8(toolkit::decimalSeparator()));
}

/// The separator the windows do not read: '.' where they read ',' and the other way.
inline QString foreignSeparator() {
    return toolkit::decimalSeparator() == "," ? QStringLiteral(".") : QStringLiteral(",");
}

/// A surface's pixels, kept off the stack (a surface is 360 KB).
using Picture = std::vector<plot::Colour>;

inline Picture pictureOf(const plot::Surface& surface) {
    return plot::coloursOf(surface);
}

inline Picture shownPicture() {
    return pictureOf(MainProgram->surface());
}

/// The axes of `bounds`, and the curve of f over them when there is one.
template <class F>
Picture expectedPicture(const Bounds& bounds, const std::optional<F>& f) {
    const auto surface = std::make_unique<plot::Surface>(plot::kWhite);
    plot::TPlotState state;
    EXPECT_TRUE(
        plot::initPlot(state, *surface, {bounds.xmin, bounds.xmax, bounds.ymin, bounds.ymax}));
    if (f) plot::plotkurve(state, *surface, *f);
    return pictureOf(*surface);
}

template <class F>
Picture curveOf(const Bounds& bounds, F f) {
    return expectedPicture(bounds, std::optional<F>(f));
}

inline Picture axesOf(const Bounds& bounds) {
    return expectedPicture(bounds, std::optional<plot::Ext (*)(plot::Ext)>());
}

/// Every pixel in which the two pictures differ, row by row.
inline plot::Pixels differingPixels(const Picture& actual, const Picture& expected) {
    plot::Pixels pixels;
    for (int y = 0; y < plot::Surface::kSize; ++y) {
        for (int x = 0; x < plot::Surface::kSize; ++x) {
            const auto i = static_cast<std::size_t>(y * plot::Surface::kSize + x);
            if (actual.at(i) != expected.at(i)) pixels.push_back({x, y});
        }
    }
    return pixels;
}

/// The pixels in which the main window's surface differs from `expected`.
inline plot::Pixels differingFromShown(const Picture& expected) {
    return differingPixels(shownPicture(), expected);
}

}  // namespace dialogtest
