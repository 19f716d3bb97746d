// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/enlarge.h"

#include <algorithm>
#include <cstring>

namespace plot {

// Each source row is widened once into the first row of its blocks, which is
// then copied into the other scale - 1 rows.
void enlarge(const std::uint32_t* surface, const Area& area, int scale, std::uint32_t* enlarged,
             std::size_t stride) noexcept {
    if (area.empty()) return;
    const auto k = static_cast<std::size_t>(scale);
    const auto left = static_cast<std::size_t>(area.left);
    const std::size_t width = static_cast<std::size_t>(area.right - area.left) * k;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = surface + static_cast<std::size_t>(y) * Surface::kSize + left;
        std::uint32_t* first = enlarged + static_cast<std::size_t>(y) * k * stride + left * k;
        if (k == 1) {
            std::memcpy(first, from, width * sizeof(std::uint32_t));
            continue;
        }
        std::uint32_t* to = first;
        for (int x = area.left; x < area.right; ++x, to += k) std::fill_n(to, k, *from++);
        for (std::size_t row = 1; row < k; ++row)
            std::memcpy(first + row * stride, first, width * sizeof(std::uint32_t));
    }
}

}  // namespace plot
