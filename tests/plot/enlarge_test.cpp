// SPDX-License-Identifier: GPL-3.0-or-later
// The enlargement for whole-number screen scales: every pixel of the area an
// exact scale x scale block, nothing outside the area's blocks touched.
#include "plot/enlarge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "plot/surface.h"

namespace plot {
namespace {

constexpr std::uint32_t kUntouched = 0x00ABCDEFu;

TEST(Enlarge, WritesTheBlocksOfTheAreaAndNothingElse) {
    const auto surface = std::make_unique<Surface>(kWhite);
    surface->fill();
    surface->segment({0, 300}, {300, 0});
    surface->segment({0, 0}, {300, 150});
    surface->setPixel(300, 300, kBlue);
    struct Case {
        int scale;
        Area area;
    };
    const Case cases[] = {
        {1, {0, 0, Surface::kSize, Surface::kSize}},
        {2, {0, 0, Surface::kSize, Surface::kSize}},
        {3, {10, 20, 11, 21}},
        {4, {299, 0, 301, 301}},
        {4, {0, 298, 301, 301}},
        {3, {5, 5, 5, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale << ", area [" << c.area.left << ", " << c.area.right
                     << ") x [" << c.area.top << ", " << c.area.bottom << ")");
        const int side = Surface::kSize * c.scale;
        // Rows padded beyond the picture, as an image's lines may be.
        const std::size_t stride = static_cast<std::size_t>(side) + 3;
        std::vector<std::uint32_t> enlarged(stride * static_cast<std::size_t>(side), kUntouched);
        enlarge(surface->rgb32(), c.area, c.scale, enlarged.data(), stride);
        int wrong = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < static_cast<int>(stride); ++x) {
                const int sx = x / c.scale;
                const int sy = y / c.scale;
                const bool inArea = x < side && c.area.left <= sx && sx < c.area.right &&
                                    c.area.top <= sy && sy < c.area.bottom;
                const std::uint32_t expected =
                    inArea ? surface->rgb32()[sy * Surface::kSize + sx] : kUntouched;
                wrong +=
                    enlarged[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)] !=
                    expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace plot
