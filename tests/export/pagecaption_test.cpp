// SPDX-License-Identifier: GPL-3.0-or-later
// The caption under a printed graph: the window the picture is mapped by, also
// after a set-up that failed, and the function text only where there is one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "graphexport/pagecaption.h"
#include "plot/coordinates.h"
#include "plot/messages.h"
#include "plot/plotstate.h"
#include "plot/surface.h"

namespace {

using graphexport::CoordinateWindow;
using graphexport::pageCaption;
using graphexport::shownWindow;

struct SetUps {
    std::vector<plot::BoundTexts> runs;  // in order; the last may fail
    std::optional<CoordinateWindow> shown;
};

plot::TPlotState stateAfter(const std::vector<plot::BoundTexts>& runs) {
    plot::TPlotState state;
    plot::Surface surface(plot::kWhite);
    for (const plot::BoundTexts& texts : runs) plot::initPlot(state, surface, texts);
    return state;
}

TEST(PageCaption, ShownWindowIsTheLastSuccessfulSetUp) {
    const SetUps cases[] = {
        {{}, std::nullopt},
        {{{"-10", "10", "-10", "10"}}, CoordinateWindow{-10, 10, -10, 10}},
        {{{"-3", "7", "0", "100"}}, CoordinateWindow{-3, 7, 0, 100}},
        {{{"-2147483648", "-1", "0", "2147483647"}},
         CoordinateWindow{-2147483648LL, -1, 0, 2147483647LL}},
        {{{"1", "2", "-2147483647", "0"}}, CoordinateWindow{1, 2, -2147483647LL, 0}},
        // A failing set-up renews the bounds read before its failure, or all four
        // when their order is wrong; the picture keeps the earlier mapping.
        {{{"-10", "10", "-10", "10"}, {"-5", "abc", "-10", "10"}},
         CoordinateWindow{-10, 10, -10, 10}},
        {{{"-10", "10", "-10", "10"}, {"0", "20", "5", "x"}}, CoordinateWindow{-10, 10, -10, 10}},
        {{{"-4", "4", "-2", "2"}, {"3", "1", "9", "8"}}, CoordinateWindow{-4, 4, -2, 2}},
        {{{"5", "5", "0", "1"}}, std::nullopt},
        {{{"-2147483648", "2147483647", "0", "1"}}, std::nullopt},
    };
    for (const SetUps& c : cases) {
        const std::optional<CoordinateWindow> shown = shownWindow(stateAfter(c.runs));
        ASSERT_EQ(shown.has_value(), c.shown.has_value()) << c.runs.size() << " set-ups";
        if (!shown) continue;
        EXPECT_EQ(shown->xmin, c.shown->xmin);
        EXPECT_EQ(shown->xmax, c.shown->xmax);
        EXPECT_EQ(shown->ymin, c.shown->ymin);
        EXPECT_EQ(shown->ymax, c.shown->ymax);
    }
}

TEST(PageCaption, LinesNameTheWindowAndAFunctionTextButNoMessage) {
    const plot::TPlotState defaults = stateAfter({{"-10", "10", "-10", "10"}});
    const plot::TPlotState never = stateAfter({});
    const std::string window = "Koordinatensystem: xmin = -10, xmax = 10, ymin = -10, ymax = 10";
    const std::string function = "0*x^5 + 0*x^4 + 0*x^3 + 1*x^2 + 0*x + -7*a";
    struct Case {
        const plot::TPlotState& state;
        std::string_view label;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {defaults, function, {window, "Funktion: " + function}},
        {defaults, "", {window}},
        {defaults, plot::messages::kInvalidBounds, {window}},
        {defaults, plot::messages::kInvalidFunction, {window}},
        {never, "", {}},
        {never, function, {"Funktion: " + function}},
    };
    for (const Case& c : cases) EXPECT_EQ(pageCaption(c.state, c.label), c.lines) << c.label;
}

}  // namespace
