/*
 * Checks the small helpers for text, numbers, angles and reading text line by line. They are plain
 * calls without a screen or a user, and most checks are tables of inputs with the expected result.
 * The reader is the exception in keeping state: its position and its fault carry over from one
 * call to the next.
 */
#include "platform/plane.h"
#include "platform/text.h"
#include "platform/text_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(Texts, AreShaped) {
    // The less obvious rows: StrCompact strips blanks but keeps a tab, StrMax keeps the end of a
    // text where StrTab keeps its start, and StrMaj changes a to z alone. A value that rounds to
    // zero loses its minus sign, and a mantissa of 9.999 rounds up to 10, which raises the
    // exponent from -101 to -100.
    const std::pair<std::string, const char*> cases[] = {{StrCompact("  a b\t "), "a b\t"},
                                                         {StrCompact("  "), ""},
                                                         {StrTab("AB", 5), "AB   "},
                                                         {StrTab("ABCDEF", 3), "ABC"},
                                                         {StrMax("ABCDEF", 2), "EF"},
                                                         {StrMax("AB", 5), "AB"},
                                                         {StrMaj("az{\x82"), "AZ{\x82"},
                                                         {NormRepertoire("C:"), "C:\\"},
                                                         {NormRepertoire("C"), "C"},
                                                         {NormRepertoire("C:\\X\\"), "C:\\X\\"},
                                                         {NumStrTab(999), "999"},
                                                         {NumStrTab(1000000), "1.000.000"},
                                                         {DecHex(0xA220), "0xA220"},
                                                         {ReelStr(-0.0004, 3), "0.000"},
                                                         {ReelStr(-12.3456, 2), "-12.35"},
                                                         {ReelStrExposant(150, 2, 4), " 1.50E+0002"},
                                                         {ReelStrExposant(-9.999e-101, 2, 4), "-1.00E-0100"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Numbers, OnlyWholeFiniteOnesAreRead) {
    EXPECT_EQ(Lire_Reel(" +1.5E+0002 "), 150);
    EXPECT_EQ(Lire_Reel("-.5"), -0.5);
    // The C library's strtod would take several of these, such as nan, inf and 0x10; here they are
    // no numbers, and neither is a value too large for a double.
    for (const char* text : {"", "-", "nan", "inf", "-infinity", "1e999", "0x10", "1,5", "1 2", "+-1"})
        EXPECT_EQ(Lire_Reel(text), std::nullopt) << text;

    EXPECT_EQ(Lire_Entier("-2147483648"), INT32_MIN);
    EXPECT_EQ(Lire_Entier("$fF"), 255);
    for (const char* text : {"", "$", "2147483648", "-2147483649", "$100000000", "1.0", "--1"})
        EXPECT_EQ(Lire_Entier(text), std::nullopt) << text;

    EXPECT_EQ(HexDec("1f"), 31);
    // The low 16 bits are kept: 1FFFE gives FFFE.
    EXPECT_EQ(HexDec("1FFFE"), 0xFFFE);
}

TEST(Numbers, HalvesRoundToEvenAndHugeOnesSaturate) {
    // The lower limit is -INT32_MAX rather than INT32_MIN, so a saturated result can be negated
    // without overflow.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e12, INT32_MAX}, {-HUGE_VAL, -INT32_MAX},
                                            {NAN, 0}};
    for (const auto& [real, whole] : cases)
        EXPECT_EQ(Arrondi(real), whole) << real;
}

TEST(Angles, StayWithinOneTurn) {
    // -1e-20 + 360 rounds to exactly 360 in a double, which still has to come out as 0.
    for (const auto& [angle, reduced] : {std::pair{-30.0, 330}, {360, 0}, {720, 0}, {-1e-20, 0}})
        EXPECT_EQ(NormDeg(angle), reduced) << angle;
    for (const auto& [vector, degrees] :
         {std::pair{Point{1, 0}, 0}, {{0, 0}, 90}, {{-1, 0}, 180}, {{-1, -1}, 225}, {{0, -1}, 270}, {{1, -1}, 315}})
        EXPECT_NEAR(RadDeg(ArcTangente(vector)), degrees, 1e-9);
    // 450 degrees is a quarter turn more than a full one: the offset (3, 0) from the centre
    // becomes (0, 3), doubled (0, 6), which gives (1, 7).
    EXPECT_TRUE(Confondus(Similitude({1, 1}, DegRad(450), 2, {4, 1}), {1, 7}));
    // 1e308 times pi exceeds the largest double, so a conversion that multiplied first would give
    // infinity, and the distance would not be a number.
    EXPECT_NEAR(Distance({}, Rotation({}, DegRad(1e308), {3, 4})), 5, 1e-9);
}

TEST(TextReader, ItsFirstFaultSticks) {
    LecteurTexte reader("name\r\n 1.5 -2\n300 7\n");
    EXPECT_EQ(reader.Ligne(), "name");
    EXPECT_EQ(reader.Coordonnees(), (Point{1.5, -2}));
    reader.Fin_Ligne();
    EXPECT_FALSE(reader.Erreur());
    // 300 is out of range and gives 0. The 7 after it would be valid, but once a fault is set the
    // reader gives 0 and counts as finished.
    EXPECT_EQ(reader.Entier(0, 255), 0);
    EXPECT_EQ(reader.Entier(), 0);
    EXPECT_TRUE(reader.Erreur() && reader.Fini());
}

TEST(TextReader, ALineEndsOnlyAtItsLineFeedOrTheEndOfTheTextWithTheCarriageReturnsBeforeThem) {
    // A carriage return inside or at the start of a line is text; those just before the line feed
    // go, however many. The byte 1A ends the text like the end of the file.
    LecteurTexte reader("note\rkept\r\nCR\r\r\n\rLF\n\r\r\r\nlast\rline\r\r\x1Anot read");
    for (const std::string_view line : {"note\rkept", "CR", "\rLF", "", "last\rline"})
        EXPECT_EQ(reader.Ligne(), line);
    EXPECT_TRUE(reader.Fini());
    // A last line cut short of its line feed.
    for (const auto& [text, line] : {std::pair{"cut\r", "cut"}, {"cut\r\r", "cut"}, {"cut\rshort", "cut\rshort"}})
        EXPECT_EQ(LecteurTexte(text).Ligne(), line) << text;
}

} // namespace
