#include "graphics/code_page.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

TEST(CodePage, GivesEachCodeItsCharacter) {
    EXPECT_EQ(to_utf8("a\x80\x82\x9E\xAF\xC4\xE1\xF8\xFF"), "aÇé₧»─ß°\u00A0");
}

TEST(CodePage, EveryCodeComesBackFromUtf8) {
    std::string all;
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    EXPECT_EQ(from_utf8(to_utf8(all)), all);
}

TEST(CodePage, ForeignOrBrokenTextIsRefusedAByteAtATime) {
    EXPECT_FALSE(from_utf8("5 €"));
    std::string_view broken = "\xC3é";
    EXPECT_FALSE(take_character(broken));
    EXPECT_EQ(take_character(broken), '\x82');
    EXPECT_TRUE(broken.empty());
}

} // namespace
} // namespace graphics
