/*
 * Plays scripted keys and clicks in the annotations menu and checks the texts and arrows they
 * leave. Calls on user queue steps that run() plays, so a check on the model belongs after run()
 * or in a then() step. The accessors read the front of ListeAnnotations, where the newest
 * annotation stands.
 */
#include "model/selection.h"
#include "support/plan_story.h"

namespace {

using testing::ElementsAre;

class AnnotationsMenu : public PlanStory {
protected:
    // The first Alt-A opens the accessories menu and the second the annotations menu inside it, so
    // a further Alt-A asks for a new text.
    AnnotationsMenu() { user.press(_AltA).press(_AltA); }

    // Leaves the text hanging on the mouse: the caller still has to put it down with Space or a
    // click, or drop it with Escape.
    User& new_text(const std::string& text, const char* scale = "1", const char* style = "Horiz. -  Frame : No") {
        return user.press(_AltA).enter(text).enter(scale).choose(style).pause(1s);
    }
    static const Annotation& text() { return std::get<Annotation>(ListeAnnotations.front().Forme); }
    static const Fleche& arrow() { return std::get<Fleche>(ListeAnnotations.front().Forme); }
};

TEST_F(AnnotationsMenu, ATextKeepsWhatWasTypedAndItsScaleIsProposedAgain) {
    new_text("Dépôt", "1.5", "Vert.  -  Frame : Yes").sees("Validate [MOUSE-LEFT or SPACE]").press(_Espace);
    user.press(_AltA).enter("Next").sees("1.50").press(_Escape);
    run();
    ASSERT_EQ(ListeAnnotations.size(), 1u);
    // An accented letter is kept as one byte of the PC's code page: é is 0x82 and ô is 0x93.
    EXPECT_EQ(text().Texte, "D\x82p\x93t");
    EXPECT_THAT(text().Centre, IsAt(0, 0));
    EXPECT_TRUE(text().Direction == 1 && text().Encadre == 1);
    EXPECT_EQ(text().Taille, 1.5);
}

TEST_F(AnnotationsMenu, ATextIsMovedRescaledAndDeletedByClicks) {
    new_text("Yard").press(_Espace);
    click_with(shift, Point{0, 0}).click(Point{50, 40}).then([] { EXPECT_EQ(Annotations::Chercher({0, 0}), nullptr); });
    user.double_click(Point{50, 40}).sees("RESCALE THIS TEXT").enter("2");
    // Selected here so that the deletion in the next step has to empty the selection too.
    user.press(_AltR).sees("RESCALE ALL TEXTS").enter("0.5").then([] {
        Selection::Inserer(&ListeAnnotations.front());
    });
    click_with(alt, Point{50, 40}).then([] { EXPECT_TRUE(Annotations_Vide() && Selection_Vide()); }).press(_BackSp);
    run();
    ASSERT_EQ(ListeAnnotations.size(), 1u);
    // Rescaling all texts changes the common factor and leaves the text's own scale at 2.
    EXPECT_EQ(text().Taille, 2);
    EXPECT_EQ(MultAspectAnnot, 0.5);
}

TEST_F(AnnotationsMenu, AnArrowsHeadIsShapedWithinLimits) {
    user.press(_AltW).click(Point{0, 0}).press('+', 30).press('*', 80).press('/', 28).click(Point{40, 0});
    user.then([] {
        // The barbs are 20 long and start from the first click at 60 degrees to the shaft: 20 cos
        // 60 = 10 along it, 20 sin 60 = 17.32 to either side.
        const double y = 20 * std::sin(DegRad(60));
        EXPECT_THAT(arrow(), ElementsAre(IsAt(0, 0), IsAt(40, 0), IsAt(10, -y), IsAt(10, y)));
    });
    user.double_click(Point{20, 1}).sees("This is an Arrow...").press(_Entree);
    // Nine presses of '-' leave barbs of no length, so both end on the first click.
    user.press(_AltW).click(Point{0, 50}).press('-', 9).click(Point{10, 60});
    run();
    EXPECT_THAT(arrow(), ElementsAre(IsAt(0, 50), IsAt(10, 60), IsAt(0, 50), IsAt(0, 50)));
}

TEST_F(AnnotationsMenu, WhateverIsCancelledOrRefusedLeavesNoTrace) {
    new_text("Here").click(on_the_straight).press(_F3);
    leaves_no_trace("no text", [&] { user.press(_AltA).press(_Entree); });
    // Each scale is refused twice, for the new text and then for all texts.
    for (const char* scale : {"0", "big", "1e308"})
        leaves_no_trace(scale, [&] { user.press(_AltA).enter("A").enter(scale).press(_AltR).enter(scale); });
    leaves_no_trace("the style", [&] { user.press(_AltA).enter("A").enter("1").press(_Escape); });
    leaves_no_trace("Esc", [&] { new_text("A").move(on_the_straight).press(_Escape); });
    leaves_no_trace("a long text", [&] { new_text(std::string(50, 'W'), "9").sees("too large").press(_Entree); });
    leaves_no_trace("a move", [&] { click_with(shift, on_the_straight).click(Point{9, 9}, BoutonDroit); });
    // A click at this pixel is off the plan, so the arrow's start is still being asked for.
    leaves_no_trace("the tip", [&] { user.press(_AltW).click(Pixel{600, 5}).sees("arrow-start").press(_Escape); });
    leaves_no_trace("the tail", [&] { user.press(_AltW).click(on_the_straight).move(Point{9, 9}).press(_Escape); });
    run();
}

TEST_F(AnnotationsMenu, DeleteAllEmptiesTheSelectionToo) {
    new_text("Yard").press(_Espace).then([] { Selection::Inserer(&ListeRails.front()); });
    user.press(_AltD).sees("delete all Annotations ?").press('Y').press(_Escape).sees("<ACCESSORIES> Menu");
    run();
    EXPECT_TRUE(Annotations_Vide() && Selection_Vide());
}

} // namespace
