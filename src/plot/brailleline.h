// SPDX-License-Identifier: GPL-3.0-or-later
// The explored curve as one line of a braille display: Unicode braille cells
// (U+2800 …) that draw the stretch of the picture around the explored column,
// so that a pupil can feel the curve's shape under the fingers.
#pragma once

#include <cstdint>
#include <string>

#include "plot/explore.h"

namespace plot {

/// A display line's cells.
inline constexpr std::int32_t kBrailleCells = 40;
/// Each cell has two dot columns, and each dot column stands for this many
/// picture columns, so a line shows 160 of the picture's columns.
inline constexpr std::int32_t kColumnsPerDotColumn = 2;
inline constexpr std::int32_t kBrailleLineColumns = kBrailleCells * 2 * kColumnsPerDotColumn;

/// kBrailleCells cells, as UTF-8, showing kBrailleLineColumns columns with
/// the cursor in the middle where the picture allows it, the line inside it. The picture's height
/// is four dot rows: a column in the picture raises the dot of its row's quarter, one undefined or
/// outside the picture none (as the drawing shows nothing there). The dot
/// column of `column` is the cursor: all its dots but the curve's are raised,
/// so that it stands out and still shows the height.
std::string brailleLine(const Exploration& exploration, std::int32_t column);

}  // namespace plot
