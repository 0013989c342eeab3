/*
 * Converts text between the 8-bit code page and UTF-8 in both directions and checks how foreign,
 * cut and malformed sequences are refused.
 */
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
    // Holds only if no two codes share a character, control codes included.
    EXPECT_EQ(from_utf8(to_utf8(all)), all);
}

TEST(CodePage, ForeignOrBrokenTextIsRefusedAByteAtATime) {
    EXPECT_FALSE(from_utf8("5 €"));
    // The euro sign has no code, so its bytes are dropped and the text goes on with é.
    EXPECT_EQ(in_code_page("5 €é"), "5 \x82");
    std::string_view broken = "\xC3é";
    // The next byte is the lead byte of é, not a continuation, so only \xC3 may be consumed;
    // otherwise é would be lost with it.
    EXPECT_FALSE(take_character(broken));
    EXPECT_EQ(take_character(broken), '\x82');
    EXPECT_TRUE(broken.empty());
}

TEST(CodePage, TellsUtf8FromOtherBytes) {
    for (const char* text : {"", "plain", "é", "€", "𝄞", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(is_utf8(text)) << text;
    // A lone continuation, a cut sequence, overlong forms, a surrogate, and beyond U+10FFFF.
    for (const char* text : {"M\x81ller", "\xC3", "\xE2\x82", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                             "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xC3\xA9\xFF"})
        EXPECT_FALSE(is_utf8(text)) << text;
}

} // namespace
} // namespace graphics
