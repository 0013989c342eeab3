#pragma once

#include "graphics/geometry.h"
#include "graphics/palette.h"

#include <algorithm>
#include <cstdint>

// What the canvas works with inside. Coordinates are 64 bits wide, so that no sum of `int`s overflows.

namespace graphics {

struct WidePixel {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// All four edges belong to it; it is empty when two of them cross.
struct WideRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = -1;
    std::int64_t bottom = -1;

    constexpr bool empty() const { return left > right || top > bottom; }
    constexpr bool contains(WidePixel p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }

    friend constexpr WideRect operator&(WideRect a, WideRect b) {
        return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    }
};

constexpr WidePixel widened(Pixel p) {
    return {p.x, p.y};
}

/// The rectangle of which `a` and `b` are opposite corners.
constexpr WideRect spanning(WidePixel a, WidePixel b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr WideRect ordered(Rect rect) {
    return spanning({rect.left, rect.top}, {rect.right, rect.bottom});
}

struct Ellipse {
    WidePixel centre;
    std::int64_t x_radius = 0;
    std::int64_t y_radius = 0;

    /// Empty when a radius is negative.
    constexpr WideRect bounds() const {
        return {centre.x - x_radius, centre.y - y_radius, centre.x + x_radius, centre.y + y_radius};
    }
    /// How far the filled ellipse reaches on each side of the centre, `rows` above or below it; -1 beyond its end.
    std::int64_t reach(std::int64_t rows) const;
    /// The pixels of the filled ellipse on row `y`.
    WideRect row(std::int64_t y) const;
};

/// A colour, and whether it replaces a pixel's or is combined with it.
class Ink {
public:
    explicit constexpr Ink(Colour colour, bool exclusive_or = false)
        : kept_(exclusive_or ? 0xFF : 0), colour_(colour % colour_count) {}

    constexpr void apply(Colour& pixel) const { pixel = (pixel & kept_) ^ colour_; }

private:
    Colour kept_;
    Colour colour_;
};

/// Whether the pixel `column` places from the left is set in a row of eight.
constexpr bool has_pixel(std::uint8_t row, std::int64_t column) {
    return (row & 0x80 >> column % 8) != 0;
}

/// Calls `visit(x, y)` for every pixel of `area`.
constexpr void for_each_pixel(WideRect area, auto visit) {
    for (std::int64_t y = area.top; y <= area.bottom; ++y)
        for (std::int64_t x = area.left; x <= area.right; ++x)
            visit(x, y);
}

} // namespace graphics
