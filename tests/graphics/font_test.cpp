/*
 * Checks the 8 by 8 bitmap font and the scalable stroked font, partly on the glyph bits and partly
 * on what reaches a canvas. Both fonts are run through a repertoire of character codes, to find
 * characters that look alike or leave their box. The stroked tests draw centred on `middle` and
 * move the inked area so that it can be compared with the size the font reports.
 */
#include "graphics/font.h"

#include "graphics/code_page.h"
#include "graphics/picture.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

namespace graphics {
namespace {

// The horizontal line ─, which inks one row over the full width of its cell and so shows exactly
// where a text was placed.
constexpr char rule = '\xC4';

/// `characters`, then the printable characters up to `last`.
std::string repertoire(std::string characters, int last) {
    for (int code = ' '; code <= last; ++code)
        if (code != 127)
            characters += static_cast<char>(code);
    return characters;
}

/// What the 8 by 8 font draws: the arrow that says a text goes on to the left, and every printable character; and one
/// that it does not.
const std::string drawn = repertoire("\x1B", 255);
constexpr char not_drawn = '\x7F';

/// What the stroked font draws, and one that it does not.
const std::string stroked_repertoire = repertoire("\x1B\xC4\xE1\xE6\xF1\xF6\xF8\xFA\xFD", 175);
constexpr char not_stroked = '\xB0';

int code(char c) {
    // A plain char may be signed, and codes from 0x80 on would then compare as negative.
    return static_cast<unsigned char>(c);
}

const Glyph& glyph_of(std::string_view utf8) {
    // The character has to exist in the code page: foreign ones are dropped, which would leave no
    // front() to take.
    return bitmap_glyph(in_code_page(utf8).front());
}

bool is_line_or_block(char c) {
    return code(c) >= 0xB0 && code(c) <= 0xDF;
}

constexpr Pixel middle{40, 40};

Canvas stroked(const std::string& text, StrokedStyle style) {
    Canvas canvas(2 * middle.x + 1, 2 * middle.y + 1);
    canvas.stroked_text(middle, text, 1, style);
    return canvas;
}

TEST(BitmapFont, EveryCharacterLooksDifferentAndOnlyLinesAndBlocksReachTheLastColumn) {
    // Starting with the glyph of a character that is not drawn makes any other character that
    // falls back on it fail as a duplicate.
    std::set<Glyph> seen{bitmap_glyph(not_drawn)};
    for (const char c : drawn) {
        const Glyph& glyph = bitmap_glyph(c);
        EXPECT_TRUE(seen.insert(glyph).second) << code(c);
        const bool inks_last_column = std::ranges::any_of(glyph, [](int row) { return row & 1; });
        EXPECT_TRUE(!inks_last_column || is_line_or_block(c)) << code(c);
    }
}

/// The pixels along the edges of a glyph, up, right, down and left; the top or the left one is the highest bit.
std::array<int, 4> edges(const Glyph& glyph) {
    int right = 0;
    int left = 0;
    for (const int row : glyph) {
        // Each row shifts the earlier ones up, so after eight rows the top one is in bit 7, the
        // same order as in `meeting`.
        right = right << 1 | (row & 1);
        left = left << 1 | row >> 7;
    }
    return {glyph.front(), right, glyph.back(), left};
}

TEST(BitmapFont, LinesMeetTheEdgesOfTheCellWhereTheirNeighboursMeetThem) {
    // Up, right, down and left: nothing, a line or a double line.
    constexpr std::array<int, 3> meeting = {0, 0b0001'0000, 0b0010'1000};
    // The digits follow the order up, right, down, left and index `meeting`. "╡" has "1012": a
    // line up and down, nothing to the right and a double line to the left. As opposite edges use
    // the same masks, cells that meet join without a step.
    const std::pair<std::string_view, std::string_view> lines[] = {
        {"│", "1010"}, {"┤", "1011"}, {"╡", "1012"}, {"╢", "2021"}, {"╖", "0021"}, {"╕", "0012"}, {"╣", "2022"},
        {"║", "2020"}, {"╗", "0022"}, {"╝", "2002"}, {"╜", "2001"}, {"╛", "1002"}, {"┐", "0011"}, {"└", "1100"},
        {"┴", "1101"}, {"┬", "0111"}, {"├", "1110"}, {"─", "0101"}, {"┼", "1111"}, {"╞", "1210"}, {"╟", "2120"},
        {"╚", "2200"}, {"╔", "0220"}, {"╩", "2202"}, {"╦", "0222"}, {"╠", "2220"}, {"═", "0202"}, {"╬", "2222"},
        {"╧", "1202"}, {"╨", "2101"}, {"╤", "0212"}, {"╥", "0121"}, {"╙", "2100"}, {"╘", "1200"}, {"╒", "0210"},
        {"╓", "0120"}, {"╫", "2121"}, {"╪", "1212"}, {"┘", "1001"}, {"┌", "0110"},
    };
    for (const auto& [line, meets] : lines) {
        const std::array<int, 4> edge = edges(glyph_of(line));
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(edge[side], meeting[meets[side] - '0']) << line << " on side " << side;
    }
}

TEST(BitmapFont, BlocksFillTheirPartOfTheCellAndShadesRunOnIntoTheNext) {
    constexpr Glyph top{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    constexpr Glyph bottom{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto every_row = [](int row) {
        Glyph glyph;
        glyph.fill(static_cast<std::uint8_t>(row));
        return glyph;
    };
    EXPECT_EQ(glyph_of("█"), every_row(0xFF));
    EXPECT_EQ(glyph_of("▀"), top);
    EXPECT_EQ(glyph_of("▄"), bottom);
    EXPECT_EQ(glyph_of("▌"), every_row(0xF0));
    EXPECT_EQ(glyph_of("▐"), every_row(0x0F));
    // Half a cell on, across or down, a shade is the same.
    for (const auto& [shade, quarters] : {std::pair{"░", 1}, {"▒", 2}, {"▓", 3}}) {
        int ink = 0;
        for (int row = 0; const int pixels : glyph_of(shade)) {
            // Equal rows four apart and, below, equal halves of a row make the shade repeat every
            // four pixels, so neighbouring cells show no seam. "░" inks 16 of the 64 pixels.
            EXPECT_EQ(pixels, glyph_of(shade)[(row++ + 4) % glyph_size]) << shade;
            EXPECT_EQ(pixels >> 4, pixels & 0x0F) << shade;
            ink += std::popcount(static_cast<unsigned>(pixels));
        }
        EXPECT_EQ(ink, quarters * 16) << shade;
    }
}

TEST(BitmapFont, TextsAreAnchoredAndKeepTheBackground) {
    const std::string rules(2, rule);
    // Two rules are 16 pixels wide and ink row 3 of the cell. Centring moves the left edge to 10 -
    // 8 = 2, and centring in height moves the row to 10 - 4 + 3 = 9.
    for (const auto& [anchor, expected] :
         {std::pair{Anchor::top_left, Rect{10, 13, 25, 13}}, std::pair{Anchor::top_centre, Rect{2, 13, 17, 13}},
          std::pair{Anchor::centre, Rect{2, 9, 17, 9}}}) {
        Canvas canvas(30, 20);
        canvas.text({10, 10}, rules, 1, anchor);
        // Spaces over the same place must not wipe the rules; a text that painted its background
        // would leave nothing inked.
        canvas.text({10, 10}, "  ", 2, anchor);
        EXPECT_EQ(inked(canvas), expected);
    }
    Canvas canvas(8, 3);
    // Starting four rows above the canvas leaves rows 4 to 6 of the letter visible.
    canvas.text({0, -4}, "L", 1);
    EXPECT_EQ(picture(canvas), ".11..... .11..... .111111.");
}

TEST(StrokedFont, EveryCharacterLooksDifferent) {
    std::set<std::string> seen{picture(stroked({not_stroked}, {}))};
    for (const char c : stroked_repertoire)
        EXPECT_TRUE(seen.insert(picture(stroked({c}, {}))).second) << int{c};
}

TEST(StrokedFont, StandsOnTheBottomOfItsBox) {
    EXPECT_EQ(stroked_height(100), 11);
    EXPECT_EQ(stroked_width("HoH", 100), 20);
    // The box of 20 by 11 starts at -10, -5 and ends at 9, 5. The ink stops at column 8, which
    // leaves a gap before the next character, and stands on row 5. The "p" below hangs three rows
    // lower.
    EXPECT_EQ(inked(stroked("HoH", {})), (Rect{-10, -2, 8, 5}.moved(middle)));
    EXPECT_EQ(inked(stroked("p", {})).bottom, middle.y + 5 + 3);
}

TEST(StrokedFont, EveryCharacterStaysInItsBoxClearOfTheNext) {
    for (const int percent : {50, 55, 75, 100, 150, 475}) {
        const int height = stroked_height(percent);
        for (const char c : stroked_repertoire) {
            SCOPED_TRACE(testing::Message() << int{c} << " at " << percent);
            const int width = stroked_width({&c, 1}, percent);
            // Moves the ink so that the corner of the character's box is at 0, 0.
            const Rect ink = inked(stroked({c}, {percent})).moved(Pixel{width / 2, height / 2} - middle);
            EXPECT_GE(ink.left, 0);
            EXPECT_LT(ink.right, width - 1);
            EXPECT_GE(ink.top, 0);
            // The ink may hang below the box by less than half its height. For "p" at 100 percent
            // the bottom is 13, so 2 * (13 - 11 + 1) = 6 is below 11.
            EXPECT_LT(2 * (ink.bottom - height + 1), height);
        }
    }
}

TEST(StrokedFont, VerticalTextIsTurnedToReadUpwards) {
    // The trailing spaces push the ink off centre, so a turn the wrong way would give another
    // rectangle. The right turn takes x, y to y, -x, which puts the start of the text at the
    // bottom.
    const Rect flat = inked(stroked("Lg  ", {200})).moved(Pixel{} - middle);
    EXPECT_EQ(inked(stroked("Lg  ", {200, true})),
              (Rect{flat.top, -flat.right, flat.bottom, -flat.left}.moved(middle)));
}

} // namespace
} // namespace graphics
