#pragma once

namespace graphics {

/// A place on a raster: x grows to the right, y downwards.
struct Pixel {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
    friend constexpr Pixel operator+(Pixel a, Pixel b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Pixel operator-(Pixel a, Pixel b) { return {a.x - b.x, a.y - b.y}; }
};

/// A rectangle of pixels. All four edges belong to it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr Pixel top_left() const { return {left, top}; }
    constexpr Pixel centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool contains(Pixel p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
    /// The rectangle `margin` pixels further in on every side; further out when negative.
    constexpr Rect inset(int margin) const { return {left + margin, top + margin, right - margin, bottom - margin}; }
    constexpr Rect moved(Pixel by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

} // namespace graphics
