/*
 * Plays keys into the one-line editors and compares what they show and return. Steps are queued on
 * the user first, and the program's side then runs inside run(). All cases but one share a single
 * field, five cells wide, that starts with AB.
 */
#include "platform/text_entry.h"

#include "support/story.h"

namespace {

class Entry : public Story {
protected:
    const Saisie line{.invite = "Name :", .cellule = {5, 1}, .largeur = 5, .maximum = 8, .texte = "AB"};
};

TEST_F(Entry, ALongTextScrollsAndStopsAtItsMaximum) {
    // AB and CDEFG make seven characters for five cells: the last five show, after an arrow. Two
    // deletions leave ABCDE, which fits again.
    user.sees("Name : AB")
        .type("CDEFG")
        .sees("Name :\x1B"
              "CDEFG")
        .press(_BackSp, 2)
        .sees("Name : ABCDE");
    // ABCDE and é, x, y reach the maximum of eight, so z is dropped; é comes back as the single
    // byte 0x82.
    user.press(_F1).press(_Tab).type("éxyz").press(_Entree);
    run([&] { EXPECT_EQ(Entrer_Texte(line), "ABCDE\x82xy"); });
}

TEST_F(Entry, BothEditorsAreEmptiedAndCancelled) {
    const std::function<std::optional<std::string>()> editors[] = {
        [&] { return Entrer_Texte(line); }, [] { return Entrer_DerniereLigne("Name : ", {}, 8, "AB"); }};
    for (const auto& edit : editors) {
        Ecran.clear();
        user.sees("Name : AB")
            .hold(shift)
            .press(_BackSp)
            .let_go()
            .sees_no("AB")
            .press(_BackSp)
            .type("z")
            .press(_Entree);
        user.type("z").press(_Escape);
        run([&] {
            EXPECT_EQ(edit(), "z");
            EXPECT_EQ(edit(), std::nullopt);
        });
    }
}

TEST_F(Entry, TheCursorBlinksAfterTheText) {
    // The invitation fills columns 1 to 7 with its blank, AB fills 8 and 9.
    const auto cursor_is = [](Couleur colour) { return [=] { return colour_at(Cellule{5, 10}.Coin()) == colour; }; };
    user.until("it is lit", cursor_is(Blanc)).until("it is out", cursor_is(Bleu)).press(_Entree);
    run([&] { Entrer_Texte(line); });
}

TEST_F(Entry, NumbersOutOfRangeAreNoAnswer) {
    user.enter("80").enter("81").enter("0").enter("1e101").enter("2.5");
    run([&] {
        EXPECT_EQ(Entrer_Entier(line, 1, 80), 80);
        EXPECT_EQ(Entrer_Entier(line, 1, 80), std::nullopt);
        EXPECT_EQ(Entrer_Grandeur(line), std::nullopt);
        EXPECT_EQ(Entrer_Grandeur(line), std::nullopt);
        EXPECT_EQ(Entrer_Grandeur(line), 2.5);
    });
}

} // namespace
