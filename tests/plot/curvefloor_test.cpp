// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' floor of a curve command (bench/curvefloor.h) gives exactly
// the command's pixels, also when it redraws over another curve: otherwise a
// floor could be cheap by drawing less, and every ratio read against it would lie.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/curvecases.h"
#include "bench/curvefloor.h"
#include "plot/coordinates.h"
#include "plot/curve.h"
#include "plot/plotstate.h"
#include "plot/surface.h"

namespace {

using namespace bench::curves;

struct Drawers {
    plot::TPlotState state;
    std::unique_ptr<plot::Surface> surface = std::make_unique<plot::Surface>(plot::kWhite);
    std::unique_ptr<bench::floor::Pixels> floorPixels = std::make_unique<bench::floor::Pixels>();
    bench::floor::Frame frame = bench::floor::frameOf(kDefaultBounds);
};

struct Case {
    std::string name;
    std::function<void(Drawers&)> draw;
};

template <class F>
Case caseOf(std::string name, const F& f) {
    return {std::move(name), [f](Drawers& d) {
                ASSERT_TRUE(plot::initPlot(d.state, *d.surface, kDefaultBounds));
                ASSERT_EQ(plot::plotkurve(d.state, *d.surface, f), plot::CurveOutcome::Drawn);
                bench::floor::curve(d.frame, *d.floorPixels, bench::floor::floorOf(f));
            }};
}

int differingPixels(const Drawers& d) {
    int differing = 0;
    for (int y = 0; y < plot::Surface::kSize; ++y)
        for (int x = 0; x < plot::Surface::kSize; ++x)
            differing += (d.floorPixels->word(x, y) & 0xFFFFFFu) != d.surface->pixel(x, y);
    return differing;
}

int blackPixels(const Drawers& d) {
    int black = 0;
    for (int y = 0; y < plot::Surface::kSize; ++y)
        for (int x = 0; x < plot::Surface::kSize; ++x)
            black += d.surface->pixel(x, y) == plot::kBlack;
    return black;
}

TEST(CurveFloor, GivesTheCommandsPixelsOverEveryOtherCurve) {
    const std::vector<Case> cases = {
        caseOf("main polynomial", kMainPolynomial),
        caseOf("sine", kSine),
        caseOf("cosine", kCosine),
        caseOf("root", kRoot),
        caseOf("sine plus cosine", kSineCosine),
        caseOf("polynomial of degree 7", kPolynomial7),
    };
    Drawers d;
    ASSERT_TRUE(plot::initPlot(d.state, *d.surface, kDefaultBounds));
    const int axesBlack = blackPixels(d);
    // Each curve over each other one, so that every whitening is seen to remove
    // exactly the pixels of the curve before.
    for (const Case& first : cases) {
        for (const Case& second : cases) {
            SCOPED_TRACE(first.name + ", then " + second.name);
            for (const Case* c : {&first, &second}) {
                c->draw(d);
                EXPECT_EQ(differingPixels(d), 0) << c->name;
            }
            // A curve that drew nothing would be equal too: each adds at least 150 pixels
            // to the axes (the root the fewest: left of 0 it runs on the x axis).
            EXPECT_GT(blackPixels(d), axesBlack + 150);
        }
    }
}

}  // namespace
