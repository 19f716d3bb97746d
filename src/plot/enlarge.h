// SPDX-License-Identifier: GPL-3.0-or-later
// The surface enlarged for a screen of whole-number scale: every pixel becomes
// a scale x scale block, nearest neighbour, in integer steps only; a view keeps
// the enlarged picture and renews only the area that changed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plot/surface.h"

namespace plot {

/// Writes the blocks of `area`'s pixels of `surface` (rows of kSize words, as
/// Surface::rgb32 gives them) into `enlarged`, whose rows are `stride` words
/// apart and hold kSize * scale words of each enlarged row. scale >= 1.
void enlarge(const std::uint32_t* surface, const Area& area, int scale, std::uint32_t* enlarged,
             std::size_t stride) noexcept;

}  // namespace plot
