#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace graphics {

/// A character of the bitmap font: eight rows from the top, the leftmost pixel in the highest bit.
using Glyph = std::array<std::uint8_t, 8>;
constexpr int glyph_size = 8;

/// A character that the font lacks is a small box.
const Glyph& bitmap_glyph(char c);

/// How a text is set in the stroked font.
struct StrokedStyle {
    int percent = 100;     ///< size; 100 is the font's own
    bool vertical = false; ///< read upwards, the base line on the right
};

/// Length of a stroked text along its base line, in pixels.
int stroked_width(std::string_view text, int percent);

/// Room above the base line, accents included, in pixels. Descenders hang below it by less than half as much.
int stroked_height(int percent);

} // namespace graphics
