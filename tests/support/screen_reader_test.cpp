/*
 * Checks that find_text() takes a line character as read only when its ink also fills the last
 * column of its cell.
 */
#include "support/screen_reader.h"

#include <gtest/gtest.h>

namespace {

using graphics::Pixel;

TEST(ScreenReader, ReadsALineCharacterOnlyWhereItRunsToTheEdgeOfItsCell) {
    const std::string rule = "\xC4";
    graphics::Canvas canvas(9, 8);
    canvas.line({0, 3}, {6, 3}, {.colour = 1});
    EXPECT_FALSE(find_text(canvas, rule));
    canvas.put_pixel({7, 3}, 1);
    EXPECT_EQ(find_text(canvas, rule), (Pixel{4, 4}));
}

} // namespace
