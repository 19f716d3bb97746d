// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/brailleline.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace plot {

namespace {

// The dots of a cell's left and right column, top to bottom (dots 1, 2, 3, 7
// and 4, 5, 6, 8), as bits of the offset from U+2800.
constexpr std::array<std::array<unsigned, 4>, 2> kDots = {
    {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}}};
constexpr unsigned kAllDots = 0x0F;
constexpr unsigned kBlank = 0x2800;

// The dot rows a picture column raises: its quarter of the picture's height.
unsigned rowBits(const ExploredColumn& at) {
    if (at.kind != ColumnKind::Value) return 0;
    return 1u << std::clamp(at.row * 4 / kExploredColumns, 0, 3);
}

void appendUtf8(std::string& text, unsigned codePoint) {
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
}

// The first picture column the line shows.
std::int32_t lineStart(std::int32_t column) {
    return std::clamp(column - kBrailleLineColumns / 2, 0, kExploredColumns - kBrailleLineColumns);
}

}  // namespace

std::string brailleLine(const Exploration& exploration, std::int32_t column) {
    column = std::clamp(column, 0, kExploredColumns - 1);
    const std::int32_t start = lineStart(column);
    const std::int32_t cursor = (column - start) / kColumnsPerDotColumn;
    std::string line;
    line.reserve(3 * kBrailleCells);
    for (std::int32_t cell = 0; cell < kBrailleCells; ++cell) {
        unsigned bits = 0;
        for (std::int32_t side = 0; side < 2; ++side) {
            const std::int32_t dotColumn = 2 * cell + side;
            unsigned rows = 0;
            for (std::int32_t i = 0; i < kColumnsPerDotColumn; ++i) {
                const std::int32_t c = start + dotColumn * kColumnsPerDotColumn + i;
                rows |= rowBits(exploration.columns[static_cast<std::size_t>(c)]);
            }
            if (dotColumn == cursor) rows = kAllDots & ~rows;
            for (std::size_t row = 0; row < 4; ++row)
                if (rows & (1u << row)) bits |= kDots[static_cast<std::size_t>(side)][row];
        }
        appendUtf8(line, kBlank + bits);
    }
    return line;
}

}  // namespace plot
