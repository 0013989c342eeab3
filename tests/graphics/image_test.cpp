/*
 * Checks that images survive their saved form of a header and bit planes, and that blocks not
 * matching the requested size are refused.
 */
#include "graphics/image.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

using namespace std::string_literals;

const Image row_of_nine{9, 1, {8, 4, 2, 1, 0, 0, 0, 15, 9}};
// The header begins with width - 1 and height - 1. The planes follow from bit 8 to bit 1, two
// bytes each for nine pixels: 8, 15 and 9 have bit 8, giving 0x81 0x80.
const std::string saved_row = "\x08\0\0\0\0\0\x81\x80\x41\0\x21\0\x11\x80"s;

TEST(Image, IsSavedAsAHeaderAndFourPlanesPerRow) {
    EXPECT_EQ(to_saved_form(row_of_nine), saved_row);
    EXPECT_EQ(from_saved_form(saved_row, 9, 1), row_of_nine);
}

TEST(Image, ALargeOneComesBackFromItsSavedForm) {
    Image image{301, 3};
    for (int i = 0; i < image.width * image.height; ++i)
        image.pixels.push_back(static_cast<Colour>(i * 7 % colour_count));
    EXPECT_EQ(from_saved_form(to_saved_form(image), 301, 3), image);
}

TEST(Image, ABlockCutShortOrOfAnotherSizeIsRefused) {
    EXPECT_FALSE(from_saved_form(saved_row.substr(0, saved_row.size() - 1), 9, 1));
    EXPECT_FALSE(from_saved_form(saved_row, 10, 1));
    // The header that a size of 0 by 0 would give, 0 - 1 being 0xFFFF, is refused too.
    EXPECT_FALSE(from_saved_form("\xFF\xFF\xFF\xFF\0\0"s, 0, 0));
}

} // namespace
} // namespace graphics
