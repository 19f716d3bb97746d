// SPDX-License-Identifier: GPL-3.0-or-later
// Test fixture: a surface's drawn pixels as a sorted list, so a whole picture
// can be compared with the pixels a test expects and a mismatch names them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <vector>

#include "plot/surface.h"

namespace plot {

inline void PrintTo(Point p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}

using Pixels = std::vector<Point>;

/// Row by row, left to right: the order in which pixelsNot lists them.
inline Pixels sorted(Pixels pixels) {
    std::sort(pixels.begin(), pixels.end(),
              [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

/// Every pixel whose colour is not `background`, row by row.
inline Pixels pixelsNot(const Surface& surface, Colour background) {
    Pixels pixels;
    for (int y = 0; y < Surface::kSize; ++y) {
        for (int x = 0; x < Surface::kSize; ++x) {
            if (surface.pixel(x, y) != background) pixels.push_back({x, y});
        }
    }
    return pixels;
}

/// Every pixel's colour, row by row.
inline std::vector<Colour> coloursOf(const Surface& surface) {
    std::vector<Colour> colours;
    colours.reserve(std::size_t{Surface::kSize} * Surface::kSize);
    for (int y = 0; y < Surface::kSize; ++y) {
        for (int x = 0; x < Surface::kSize; ++x) colours.push_back(surface.pixel(x, y));
    }
    return colours;
}

inline Pixels drawnPixels(const Surface& surface) {
    return pixelsNot(surface, kWhite);
}

}  // namespace plot
