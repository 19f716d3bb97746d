// SPDX-License-Identifier: GPL-3.0-or-later
// The fill whitens only the pixels drawn since the last full clear: every
// picture it leaves must be the one a surface gives that really clears.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "plot/surface.h"
#include "surfacepixels.h"

namespace plot {
namespace {

// Gives two surfaces the same random pen changes, segments, pixels, blocks and fills, one surface
// kept for a whole sequence and one replaced at each fill, and compares pens and pixels after
// every step. Two further tests need no reference: they fill after chosen numbers of drawn pixels,
// or after drawing on a coloured background, and count what is not white. The comparison means
// something only while both surfaces get identical calls, so random values are chosen once, before
// the call that runs on both.
constexpr std::size_t kBytes = std::size_t{Surface::kSize} * Surface::kSize * sizeof(std::uint32_t);

testing::AssertionResult samePicture(const Surface& actual, const Surface& expected) {
    if (actual.pen() != expected.pen()) {
        return testing::AssertionFailure()
               << "pen " << actual.pen() << " instead of " << expected.pen();
    }
    // The raw comparison settles the usual case, up to 16,000 times (40 sequences of 400 steps);
    // the colour lists are built only to describe a mismatch.
    if (std::memcmp(actual.rgb32(), expected.rgb32(), kBytes) == 0)
        return testing::AssertionSuccess();
    const std::vector<Colour> a = coloursOf(actual);
    const std::vector<Colour> e = coloursOf(expected);
    std::size_t differing = 0;
    std::size_t first = 0;
    // Counting down leaves the lowest differing index in `first`: differences at 7 and 3 set it to
    // 7, then to 3.
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != e[i]) {
            ++differing;
            first = i;
        }
    }
    return testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << first % Surface::kSize << ", "
           << first / Surface::kSize << "): " << a[first] << " instead of " << e[first];
}

std::size_t notWhite(const Surface& surface) {
    return pixelsNot(surface, kWhite).size();
}

// A view repaints only the union of the drawn areas before and after a change,
// so a pixel that is not white outside the area would stay stale on the screen.
testing::AssertionResult drawnAreaHoldsEveryPixelNotWhite(const Surface& surface) {
    const Area area = surface.drawnArea();
    for (int y = 0; y < Surface::kSize; ++y) {
        for (int x = 0; x < Surface::kSize; ++x) {
            const bool inside =
                area.left <= x && x < area.right && area.top <= y && y < area.bottom;
            if (!inside && surface.pixel(x, y) != kWhite) {
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is not white outside [" << area.left
                       << ", " << area.right << ") x [" << area.top << ", " << area.bottom << ")";
            }
        }
    }
    return testing::AssertionSuccess();
}

// The same drawing on the surface under test and on the reference, which is a
// new surface at every fill: a new surface has nothing recorded, so its first
// fill clears every pixel.
class Pair {
public:
    explicit Pair(Colour background)
        : tested_(std::make_unique<Surface>(background)),
          reference_(std::make_unique<Surface>(background)) {}

    template <class Draw>
    void draw(Draw&& d) {
        d(*tested_);
        d(*reference_);
    }
    // Only the new reference takes the colour. The tested surface keeps its own history, so the
    // pictures agree only if nothing of either background survives.
    void fill(Colour background) {
        tested_->fill();
        reference_ = std::make_unique<Surface>(background);
        reference_->fill();
    }
    const Surface& tested() const { return *tested_; }
    const Surface& reference() const { return *reference_; }

private:
    std::unique_ptr<Surface> tested_;
    std::unique_ptr<Surface> reference_;
};

TEST(SurfaceFill, RandomDrawingAndFillsLeaveTheFullyClearedPicture) {
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> near(-30, 330);
    std::uniform_int_distribution<int> onSurface(0, Surface::kSize - 1);
    std::uniform_int_distribution<std::int32_t> anywhere(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::uint32_t> anyColour(0, 0xFFFFFF);
    std::uniform_int_distribution<int> operation(0, 99);
    const auto colour = [&]() -> Colour {
        switch (random() % 4) {
            case 0:
                return kBlack;
            case 1:
                return kBlue;
            case 2:
                return kWhite;
            default:
                return anyColour(random);
        }
    };

    int fills = 0;
    int overflowingFills = 0;
    for (int sequence = 0; sequence < 40; ++sequence) {
        const Colour background = sequence % 2 == 0 ? kWhite : anyColour(random);
        Pair pair(background);
        for (int step = 0; step < 400; ++step) {
            const int op = operation(random);
            std::string what;
            if (op < 8) {
                if (notWhite(pair.reference()) > Surface::kRecordedPixels) ++overflowingFills;
                pair.fill(anyColour(random));
                ++fills;
                what = "fill";
            } else if (op < 15) {
                const Colour c = colour();
                pair.draw([&](Surface& s) { s.setPen(c); });
                what = "pen";
            } else if (op < 60) {
                const Point a{near(random), near(random)};
                const Point b{near(random), near(random)};
                pair.draw([&](Surface& s) { s.segment(a, b); });
                what = "segment";
            } else if (op < 65) {
                const Point a{anywhere(random), anywhere(random)};
                const Point b{onSurface(random), onSurface(random)};
                pair.draw([&](Surface& s) { s.segment(a, b); });
                what = "far segment";
            } else if (op < 90) {
                const int x = near(random);
                const int y = near(random);
                const Colour c = colour();
                pair.draw([&](Surface& s) { s.setPixel(x, y, c); });
                what = "pixel";
            } else {
                // A block of rows, enough of them now and then to pass the recorded pixels.
                const int top = onSurface(random);
                const int rows = std::uniform_int_distribution<int>(1, 70)(random);
                const Colour c = colour();
                pair.draw([&](Surface& s) {
                    for (int y = top; y < top + rows; ++y) {
                        for (int x = 0; x < Surface::kSize; ++x) s.setPixel(x, y, c);
                    }
                });
                what = "block";
            }
            ASSERT_TRUE(samePicture(pair.tested(), pair.reference()))
                << "sequence " << sequence << ", step " << step << " (" << what << ")";
            ASSERT_TRUE(drawnAreaHoldsEveryPixelNotWhite(pair.tested()))
                << "sequence " << sequence << ", step " << step << " (" << what << ")";
        }
    }
    EXPECT_GT(fills, 1000);
    EXPECT_GT(overflowingFills, 20) << "too few fills after more pixels than are recorded";
}

TEST(SurfaceFill, ClearsEverythingAroundTheRecordedLimit) {
    const std::size_t limit = Surface::kRecordedPixels;
    const std::size_t counts[] = {0, 1, limit - 1, limit, limit + 1, 2 * limit};
    for (std::size_t count : counts) {
        const auto surface = std::make_unique<Surface>(0x123456);
        surface->fill();
        for (std::size_t i = 0; i < count; ++i) {
            // Every pixel twice and once back to white, so each is recorded again.
            const auto x = static_cast<std::int32_t>(i % Surface::kSize);
            const auto y = static_cast<std::int32_t>(i / Surface::kSize);
            surface->setPixel(x, y, kBlue);
            surface->setPixel(x, y, kWhite);
            surface->setPixel(x, y, kBlack);
        }
        // Proves that the pixels lie on the surface and are distinct; otherwise the check after
        // the fill could pass with too little to clear.
        ASSERT_EQ(notWhite(*surface), count);
        surface->fill();
        EXPECT_EQ(notWhite(*surface), 0u) << count << " pixels drawn";
        // A fill leaves the pen white, so without this the segment would not show and the second
        // fill would have nothing to clear.
        surface->setPen(kBlack);
        surface->segment({0, 300}, {301, 300});
        surface->fill();
        EXPECT_EQ(notWhite(*surface), 0u) << "the fill after " << count << " pixels";
    }
}

TEST(SurfaceFill, TheFirstFillClearsTheBackgroundAndWhatWasDrawnOnIt) {
    Surface surface(0xF0F0F0);
    surface.setPixel(5, 5, kBlack);
    surface.setPen(kBlue);
    surface.segment({0, 0}, {300, 300});
    surface.fill();
    EXPECT_EQ(notWhite(surface), 0u);
    EXPECT_EQ(surface.pen(), kWhite);
}

}  // namespace
}  // namespace plot

namespace plot {
namespace {

// The drawn area is as small as the drawing allows, so that a view repaints
// little after a small change; and a fill empties it.
TEST(SurfaceFill, DrawnAreaIsTheRectangleOfWhatWasDrawn) {
    Lattice corners;
    corners.columns[3] = corners.columns[250] = true;
    corners.rows[40] = corners.rows[41] = true;
    struct Case {
        const char* name;
        void (*draw)(Surface&, const Lattice&);
        Area expected;
    };
    const Case cases[] = {
        {"nothing", [](Surface&, const Lattice&) {}, {}},
        {"one pixel",
         [](Surface& s, const Lattice&) { s.setPixel(7, 290, kBlue); },
         {7, 290, 8, 291}},
        {"a pixel outside", [](Surface& s, const Lattice&) { s.setPixel(-1, 5, kBlue); }, {}},
        {"a segment",
         [](Surface& s, const Lattice&) {
             s.segment({20, 100}, {10, 30});
         },
         {10, 30, 21, 101}},
        {"a segment beyond the edges",
         [](Surface& s, const Lattice&) {
             s.segment({-1000, 150}, {1000, 151});
         },
         {0, 150, 301, 152}},
        {"a segment that misses",
         [](Surface& s, const Lattice&) {
             s.segment({-5, -5}, {-5, 400});
         },
         {}},
        {"two segments",
         [](Surface& s, const Lattice&) {
             s.segment({1, 2}, {3, 4});
             s.segment({200, 210}, {190, 220});
         },
         {1, 2, 201, 221}},
        {"a lattice", [](Surface& s, const Lattice& l) { s.lattice(l, kBlue); }, {3, 40, 251, 42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto surface = std::make_unique<Surface>(kBlue);
        EXPECT_EQ(surface->drawnArea(), (Area{0, 0, Surface::kSize, Surface::kSize}))
            << "before the first fill the background colour is drawn everywhere";
        surface->fill();
        surface->segment({0, 0}, {300, 300});
        surface->fill();
        c.draw(*surface, corners);
        EXPECT_EQ(surface->drawnArea(), c.expected);
        EXPECT_TRUE(drawnAreaHoldsEveryPixelNotWhite(*surface));
        surface->fill();
        EXPECT_TRUE(surface->drawnArea().empty());
    }
}

}  // namespace
}  // namespace plot
