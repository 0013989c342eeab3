#include "graphics/font.h"

#include "graphics/picture.h"

#include <gtest/gtest.h>

#include <set>

namespace graphics {
namespace {

constexpr char rule = '\xC4';
constexpr char not_drawn = '\xB0';

std::string repertoire() {
    std::string characters = "\x1B\xC4\xE1\xE6\xF1\xF6\xF8\xFA\xFD";
    for (int code = ' '; code <= 175; ++code)
        if (code != 127)
            characters += static_cast<char>(code);
    return characters;
}

constexpr Pixel middle{40, 40};

Canvas stroked(const std::string& text, StrokedStyle style) {
    Canvas canvas(2 * middle.x + 1, 2 * middle.y + 1);
    canvas.stroked_text(middle, text, 1, style);
    return canvas;
}

TEST(BitmapFont, EveryCharacterLooksDifferentAndLeavesItsLastColumnBlank) {
    std::set<Glyph> seen{bitmap_glyph(not_drawn)};
    for (const char c : repertoire()) {
        const Glyph& glyph = bitmap_glyph(c);
        EXPECT_TRUE(seen.insert(glyph).second) << int{c};
        EXPECT_EQ(std::ranges::any_of(glyph, [](int row) { return row & 1; }), c == rule) << int{c};
    }
}

TEST(BitmapFont, TextsAreAnchoredAndKeepTheBackground) {
    const std::string rules(2, rule);
    for (const auto& [anchor, expected] :
         {std::pair{Anchor::top_left, Rect{10, 13, 25, 13}}, std::pair{Anchor::top_centre, Rect{2, 13, 17, 13}},
          std::pair{Anchor::centre, Rect{2, 9, 17, 9}}}) {
        Canvas canvas(30, 20);
        canvas.text({10, 10}, rules, 1, anchor);
        canvas.text({10, 10}, "  ", 2, anchor);
        EXPECT_EQ(inked(canvas), expected);
    }
    Canvas canvas(8, 3);
    canvas.text({0, -4}, "L", 1);
    EXPECT_EQ(picture(canvas), ".11..... .11..... .111111.");
}

TEST(StrokedFont, EveryCharacterLooksDifferent) {
    std::set<std::string> seen{picture(stroked({not_drawn}, {}))};
    for (const char c : repertoire())
        EXPECT_TRUE(seen.insert(picture(stroked({c}, {}))).second) << int{c};
}

TEST(StrokedFont, StandsOnTheBottomOfItsBox) {
    EXPECT_EQ(stroked_height(100), 11);
    EXPECT_EQ(stroked_width("HoH", 100), 20);
    EXPECT_EQ(inked(stroked("HoH", {})), (Rect{-10, -2, 8, 5}.moved(middle)));
    EXPECT_EQ(inked(stroked("p", {})).bottom, middle.y + 5 + 3);
}

TEST(StrokedFont, EveryCharacterStaysInItsBoxClearOfTheNext) {
    for (const int percent : {50, 55, 75, 100, 150, 475}) {
        const int height = stroked_height(percent);
        for (const char c : repertoire()) {
            SCOPED_TRACE(testing::Message() << int{c} << " at " << percent);
            const int width = stroked_width({&c, 1}, percent);
            const Rect ink = inked(stroked({c}, {percent})).moved(Pixel{width / 2, height / 2} - middle);
            EXPECT_GE(ink.left, 0);
            EXPECT_LT(ink.right, width - 1);
            EXPECT_GE(ink.top, 0);
            EXPECT_LT(2 * (ink.bottom - height + 1), height);
        }
    }
}

TEST(StrokedFont, VerticalTextIsTurnedToReadUpwards) {
    const Rect flat = inked(stroked("Lg  ", {200})).moved(Pixel{} - middle);
    EXPECT_EQ(inked(stroked("Lg  ", {200, true})),
              (Rect{flat.top, -flat.right, flat.bottom, -flat.left}.moved(middle)));
}

} // namespace
} // namespace graphics
