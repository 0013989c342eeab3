#pragma once

#include "graphics/font.h"

#include <span>

// Both fonts as the build compiles them from assets/fonts/.

namespace graphics {

/// In tenths of a pixel at the font's own size, from the letter's left edge and upwards from the base line.
struct StrokePoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool rounded = false; ///< a quarter circle takes the place of this corner, which is a right angle
    bool last = false;    ///< the pen is lifted here
};
constexpr int stroke_units = 10;

/// A stroke of one point is a dot. One that starts at a rounded corner comes back to it.
struct StrokedGlyph {
    int width = 0; ///< in the unit of the points
    std::span<const StrokePoint> points;
};

constexpr int character_count = 256;
extern const std::array<Glyph, character_count> bitmap_glyphs;
extern const std::array<StrokedGlyph, character_count> stroked_glyphs;

} // namespace graphics
