/*
 * Checks that a layout survives the trip through its text form. Lire_Objets parses a text,
 * Remplacer_Reseau puts the result in place of the current layout, and layout_text writes that
 * layout out again. The tests compare the texts or look into the global lists filled on the way.
 * Loading reverses the order of the objects, so tests with several objects of a sort load twice
 * before they compare.
 */
#include "editor/layout_text.h"

#include "model/baseboard.h"
#include "model/layout.h"
#include "platform/settings.h"
#include "platform/view.h"
#include "support/every_kind.h"
#include "support/layouts.h"
#include "support/story.h"

namespace {

const std::string view = "2.5 1.5\n-0.25 7\n";

// One record of each sort. To keep it short, every real is one digit and a point.
const std::string records = "RC12\n1. 2. 1 7 5 12\n0. 1. 2. 3. 4.\n-5. 6. 7. 8.\n"
                            "M4\n0. 0.\n4. 0.\n4. 2.\n0. 2.\n13 6\n"
                            "A0\n  Caf\x82\n1. 2. 1 0 3.\n"
                            "F9 3\n0. 1. 2. 3.\n-1.\n2.\n0.\n"
                            "P2\n1. 2.\n3. 4.\n";

// Turns the shorthand into what layout_text writes. A point stands for the decimals and the
// exponent, and a digit without a minus sign gets a space in the sign's place: "1." becomes "
// 1.00000000000000E+0000" and "-5." becomes "-5.00000000000000E+0000". A point needs at least two
// characters before it, and a real with two digits before its point would be split.
std::string in_full(std::string_view text) {
    std::string full;
    for (const char c : text) {
        if (c == '.' && full[full.size() - 2] != '-')
            full.insert(full.size() - 1, " ");
        full += c == '.' ? ".00000000000000E+0000" : c == '\n' ? "\r\n" : std::string(1, c);
    }
    return full;
}

class LayoutText : public Story {
protected:
    LayoutText() { Catalogue = every_kind(); }

    static void load(const std::string& text) { Remplacer_Reseau(Lire_Objets(text).value()); }
};

TEST_F(LayoutText, IsReadInAnyNotationAndWrittenInOne) {
    load(view + records);
    EXPECT_EQ(layout_text(), " 2.50000000000000E+0000  1.50000000000000E+0000\r\n"
                             "-2.50000000000000E-0001  7.00000000000000E+0000\r\n" +
                                 in_full(records));
    EXPECT_EQ(ListeRails.front().Element[0].Courbe->Centre, (Point{7, 8}));
    // The coefficients are read from the highest index down: of the lines -1, 2 and 0, the -1
    // lands in Coeffs[2].
    EXPECT_EQ(ListeFlexRails.front().Coeffs[2], -1);
    EXPECT_TRUE(std::get<Annotation>(ListeAnnotations.front().Forme).Est_Vertical());
}

// The turntable, loaded before the other pieces are laid, is written last. Loading that text
// brings it to the front, and a second load restores the first order. One third is cut to 15
// digits in the first text, but a number read from 15 digits is written with the same 15, so
// nothing drifts after that.
TEST_F(LayoutText, EveryKindComesBackAndEachLoadReversesTheOrder) {
    load(view + "R$Turntable\n0 0 1 1 1 11\n0 0 1 0 0\nM2\n1 2 3\nM3\n0 0\n4 0\n4 2\n0 2\n" +
         "A1\n0 0\n4 0\n1 1\n1 -1\nA0\n\n0 0 0 1 1\nF1 0\n0 0 1 1\n");
    for (const TypeDonnee& entry : Catalogue.ListeMemRails)
        lay(entry.Reference, {{1.0 / 3, -1e5}, 77});
    const std::string first = layout_text();
    load(first);
    EXPECT_EQ(ListeRails.front().Reference, "$Turntable");
    load(layout_text());
    EXPECT_EQ(layout_text(), first);
}

// A scale outside its range gives way to EchelleDepart. Of the three baseboards, the empty P0 does
// not count, the first with points is kept and the one after it is dropped.
TEST_F(LayoutText, WhatCannotBeUsedButDoesNoHarmIsPassedOver) {
    load("1000 1\n0 0\nP0\nP1\n1 1\nP1\n2 2\n");
    EXPECT_EQ(Echelle, Reglages.EchelleDepart);
    EXPECT_THAT(ListePointsPlanche, testing::ElementsAre(Point{1, 1}));
}

TEST_F(LayoutText, TextsKeepTheDirectionAndTheFrameTheyWereReadWith) {
    const std::string texts = "A0\nup\n1. 2. 90 9 3.\nA0\nacross\n1. 2. 0 255 3.\nA0\nplain\n1. 2. 1 1 3.\n";
    load(view + texts);
    load(layout_text());
    EXPECT_TRUE(layout_text().ends_with(in_full(texts)));
}

TEST_F(LayoutText, KindsWithoutAShapeHereComeBackAsTheyCame) {
    const std::string records = "M9\nM1\n0. 0. 1.\nM255\nA2\nA1\n0. 0.\n4. 0.\n1. 1.\n1. -1.\nA7\n";
    load(view + records);
    load(layout_text());
    EXPECT_TRUE(layout_text().ends_with(in_full(records)));
    // They are never drawn, and take no room.
    Tracer_Reseau(true);
    // M1 spans -1 to 1 both ways and A1 reaches x = 4. The other records must add nothing to that.
    EXPECT_EQ(MinMax_Reseau(true).Min, (Point{-1, -1}));
    EXPECT_EQ(MinMax_Reseau(true).Max, (Point{4, 1}));
}

TEST_F(LayoutText, ARealLoadsOnlyWhenItsWrittenFormReadsBack) {
    const std::pair<const char*, const char*> reals[] = {
        // read, written
        {"1.79769313486231E+308", " 1.79769313486231E+0308"},
        {"-1.797693134862315E+308", "-1.79769313486231E+0308"}, // the largest whose form reads back
        {"1.7976931348623151E+308", nullptr},                   // the next one up: its form, ...232E+0308, is too large
        {"1.7976931348623156E+308", nullptr},
        {"-1.7976931348623157E+308", nullptr}, // the largest real there is
        {"1.79769313486232E+308", nullptr},
        {"4.9E-324", " 4.94065645841247E-0324"}, // the smallest
        {"-0", " 0.00000000000000E+0000"},
    };
    EXPECT_EQ(MaxReelTexte, 1.797693134862315E+308);
    for (const auto& [read, written] : reals) {
        SCOPED_TRACE(read);
        const std::string text = view + "P1\n0 " + read + "\n";
        if (!written) {
            EXPECT_FALSE(Lire_Objets(text));
            continue;
        }
        load(text);
        const std::string saved = layout_text();
        EXPECT_TRUE(saved.ends_with(std::string("E+0000 ") + written + "\r\n"));
        load(saved);
        EXPECT_EQ(layout_text(), saved);
    }
}

TEST_F(LayoutText, AScaleAtAnEndOfItsRangeComesBackThere) {
    // A third and a ninth come back from their 15 digits just below themselves, a seventh just above.
    for (const int smallest : {3, 7, 9}) {
        SCOPED_TRACE(smallest);
        home.configure("EchelleMinimale", std::to_string(smallest));
        start();
        for (const double scale : {Reglages.EchelleMinimale, Reglages.EchelleMaximale}) {
            Definir_Echelle(scale);
            const std::string saved = layout_text();
            // 1/3 is saved as 3.33333333333333E-0001, a little below the smallest scale. If that
            // counted as out of range, the start scale would replace it and the second text would
            // differ.
            load(saved);
            EXPECT_EQ(layout_text(), saved);
        }
    }
}

TEST_F(LayoutText, WhatWouldMisleadTheProgramIsRefused) {
    const std::string line = "0 0 1 0 0\n";
    // Each record follows a good view, so a refusal can come from the record alone. In the chord
    // case 0.1 and 0.10000000000000002 differ as doubles, but both are written
    // 1.00000000000000E-0001, so the two ends would coincide after a save.
    const std::string faults[] = {
        "RS99\n0 0 1 1 1 11\n" + line,                       // not in the catalogue
        "RS11\n0 0 1 1 1 13\n" + line,                       // no such kind
        "RS11\n0 0 1 1 1 22\n" + line,                       // too few elements for the kind
        "RS11\n0 0 2 1 1 22\n" + line + line,                // more than the catalogue's
        "R$\n0 0 0 1 1 0\n",                                 // none
        "RW24\n0 0 2 3 1 24\n" + line + line,                // no such route
        "R$\n0 0 2 11 1 21\n" + line + line,                 // nor such a pair
        "F1 11\n0 0 1 1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n", // too many coefficients
        "F1 0\n3 4 3 4\n",                                   // no chord
        "F1 0\n0.1 0 0.10000000000000002 0\n",               // nor once written with 15 digits
        "F1 0\n0 0 1.7976931348623157E+308 0\n",             // an end that cannot be written
        "M1\n0 0 inf\n",
        "M1\n0 nan 1\n",
        "M1\n0 1E+0999 1\n",
        "P2000000000\n0 0\n",
        "X\n",
    };
    for (const std::string& fault : faults)
        EXPECT_FALSE(Lire_Objets(view + fault)) << fault;
}

// Loads each shortened text and, where that succeeds, notes the first character lost. Success is
// expected just before the letter of a record, so a view with no records is accepted, while a
// record that lacks even its last line end is refused.
TEST_F(LayoutText, ACutIsNoticedAnywhereButBetweenRecords) {
    const std::string text = view + records;
    std::string letters_after_unnoticed_cuts;
    for (std::size_t cut = 0; cut < text.size(); ++cut)
        if (Lire_Objets(text.substr(0, cut)))
            letters_after_unnoticed_cuts += text[cut];
    EXPECT_EQ(letters_after_unnoticed_cuts, "RMAFP");
}

} // namespace
