/*
 * Finds the box around the pixels whose alpha is not zero by scanning in from the edges, then
 * widens it by a pixel where the image allows.
 */
#include "render/visible_bounds.h"

#include <algorithm>
#include <cstddef>

namespace tide {

namespace {

constexpr std::size_t kAlpha = 3;

bool rowShows(const uint8_t* row, int width) {
    for (int x = 0; x < width; ++x) {
        if (row[std::size_t(x) * 4 + kAlpha] != 0) return true;
    }
    return false;
}

}  // namespace

Rect visibleBounds(const Image& image) {
    const int width = image.width, height = image.height;
    // Refusing a buffer of the wrong length keeps every index below inside it.
    if (width <= 0 || height <= 0 || image.rgba.size() != std::size_t(width) * std::size_t(height) * 4) return {};
    auto row = [&](int y) { return image.rgba.data() + std::size_t(y) * std::size_t(width) * 4; };
    int top = 0;
    while (top < height && !rowShows(row(top), width)) ++top;
    if (top == height) return {};
    // Row top is known to show something, so the upward scan stops there at the latest and needs
    // no bounds test.
    int bottom = height - 1;
    while (!rowShows(row(bottom), width)) --bottom;
    // Each row between narrows the search: only what lies outside the columns found so far is
    // looked at.
    int left = width - 1, right = 0;
    // The starting values are already right when a scan finds nothing: with width 10 and one
    // visible pixel in column 9, the first scan stops short of it and left stays 9.
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* pixels = row(y);
        for (int x = 0; x < left; ++x) {
            if (pixels[std::size_t(x) * 4 + kAlpha] != 0) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (pixels[std::size_t(x) * 4 + kAlpha] != 0) {
                right = x;
                break;
            }
        }
    }
    // Both ends are inclusive. With width 10, columns 3 to 6 become 2 to 7, and the width returned
    // is 7 - 2 + 1 = 6.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(width - 1, right + 1);
    bottom = std::min(height - 1, bottom + 1);
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
}

}  // namespace tide
