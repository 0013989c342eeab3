/*
 * Pins down the bytes that the LZSS coder and the file container around it produce, then reads
 * them back. Short cases are spelt out; a long generated text is compared by size and digest, so
 * its generator must give the same bytes on each run.
 */
#include "editor/container.h"
#include "editor/lzss.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

/// Rising and falling runs of numbers, which make the coder's trees deep enough to be splayed some 2,000 times.
std::string long_text() {
    std::string text(40, '\0');
    std::uint32_t random = 1;
    for (int i = 0; i < 6000; ++i) {
        random = random * 1103515245 + 12345;
        // The direction changes every 500 lines: i = 499 gives R100499 and i = 500 gives R108500.
        text += "R" + std::to_string(100000 + (i / 500 % 2 == 0 ? i : 9000 - i)) + " \xE9" +
                std::to_string((random >> 16) % 50) + " 000\r\n";
    }
    return text;
}

// FNV-1a in 32 bits, relying on unsigned wrap-around. The bytes are read as unsigned so that 0xE9
// is not sign-extended.
std::uint32_t fnv_digest(std::string_view bytes) {
    std::uint32_t digest = 2166136261;
    for (const unsigned char byte : bytes)
        digest = (digest ^ byte) * 16777619;
    return digest;
}

// The expected bytes come from a coder that was written separately.
TEST(Lzss, WritesTheVeryBytesOfTheFormat) {
    // A flag byte precedes up to eight items, a set bit meaning a literal: \7 announces a, b and
    // c, then two bytes copy the other nine characters. The s suffix keeps the zero bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"abcdefgh", "\377abcdefgh\0"s},
        {"abcabcabcabc", "\7abc\xEE\xF6"},
        {"\0\0\0\0\0"s, "\0\xDC\xF2"s},
    };
    for (const auto& [text, stream] : cases) {
        EXPECT_EQ(Coder_LZSS(text), stream);
        EXPECT_EQ(Decoder_LZSS(stream), text);
    }
    const std::string stream = Coder_LZSS(long_text());
    EXPECT_EQ(stream.size(), 26080U);
    EXPECT_EQ(fnv_digest(stream), 0xD5EDE939);
    EXPECT_TRUE(Decoder_LZSS(stream) == long_text());
}

TEST(Container, WrapsTheStreamInTwoLinesAndAMarker) {
    const std::string file = Compresser("[HEAD]", "Make", "abcabcabcabc");
    EXPECT_EQ(file, "[HEAD]\r\nMake\r\n\x1A\xA0\7abc\xEE\xF6");
    EXPECT_EQ(Decompresser(file, "[HEAD]")->marque, "Make");
    EXPECT_FALSE(Decompresser(file, "[HEAD"));
    // The header and its line end take 8 bytes, so reading succeeds from there on. A copy that
    // lacks a byte adds nothing, which leaves at most "abc".
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        const auto read = Decompresser(file.substr(0, cut), "[HEAD]");
        ASSERT_EQ(read.has_value(), cut >= 8) << cut;
        EXPECT_TRUE(!read || "abc"s.starts_with(read->texte)) << cut;
    }
}

} // namespace
