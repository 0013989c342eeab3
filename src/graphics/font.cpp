/*
 * Looks up bitmap glyphs and measures text in the stroked font.
 */
#include "graphics/font.h"

#include "graphics/font_tables.h"
#include "graphics/scaled_glyph.h"

namespace graphics {

const Glyph& bitmap_glyph(char c) {
    return bitmap_glyphs[static_cast<unsigned char>(c)];
}

int stroked_width(std::string_view text, int percent) {
    int width = 0;
    for (const char c : text)
        width += ScaledGlyph(c, percent).advance();
    return width;
}

int stroked_height(int percent) {
    // The sum rounds up: at 150 percent 1650 + 99 gives 17, not 16.
    constexpr int own_height = 11;
    return (own_height * percent + 99) / 100;
}

} // namespace graphics
