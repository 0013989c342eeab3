/*
 * Plays the accessories menu on a plan through keys and mouse and checks the shapes, electros,
 * rails and selection that result. The constructor queues the key that opens the menu, each test
 * queues its steps, and run() carries them out before the final checks. The helpers stop halfway
 * on purpose: a new signal still hangs on the mouse and a new turntable still waits for its rail,
 * so a test can place or cancel it.
 */
#include "model/electros.h"
#include "model/selection.h"
#include "platform/view.h"
#include "support/plan_story.h"

namespace {

using testing::ElementsAre;

class AccessoriesMenu : public PlanStory {
protected:
    AccessoriesMenu() { user.press(_AltA); }

    User& new_signal() { return user.press(_AltS).enter("20").enter("10").choose("Purple / Green").sees("Rotate"); }
    User& new_turntable(const char* outer, const char* inner, const char* directions) {
        return user.press(_AltT).enter(outer).enter(inner).enter(directions);
    }
    // Valid only while the first accessory is a rectangle or signal; std::get throws for a circle.
    static const Quadrilatere& corners() { return std::get<Quadrilatere>(ListeAccessoires.front().Forme); }
};

TEST_F(AccessoriesMenu, ARectangleStartsLevelFollowsTheMouseAndTurnsByDegrees) {
    user.press(_AltR).enter("10").enter("30").move(Point{40, 20});
    // The rectangle is 30 long and starts level, so it reaches 15 to the right of the mouse at 40,
    // which is 55.
    user.then([] { EXPECT_NE(colour_at(Scrn({55, 20})), Fond); });
    // 91 steps forward and one back make 90 degrees. The length then runs along y: around (50, 20)
    // the corners lie at x 45 and 55, y 5 and 35.
    user.press('+', 91).press('-').click(Point{50, 20});
    user.double_click(Point{50, 20}).sees("Shape  : Rectangle").sees("Length : 30.00cm").sees("Width  : 10.00cm");
    user.press(_Entree);
    run();
    EXPECT_THAT(corners(), ElementsAre(IsAt(55, 5), IsAt(55, 35), IsAt(45, 35), IsAt(45, 5)));
}

TEST_F(AccessoriesMenu, ACircleIsPutDownWithSpace) {
    user.press(_AltC).enter("12.5").move(Point{30, -40}).press('+').press(_Espace);
    user.double_click(Point{30, -40}).sees("Radius : 12.50cm").sees("No attachment...").press(_Entree);
    run();
    EXPECT_THAT(std::get<Cercle>(ListeAccessoires.front().Forme).Centre, IsAt(30, -40));
}

TEST_F(AccessoriesMenu, ASignalKeepsItsElectroWhenMovedAndLosesItWhenDeleted) {
    new_signal().press(_Espace).then([] { ListeElectrosDCC.front().Adresse[0] = 7; });
    user.double_click(Point{0, 0}).sees("Signal : Purple/Green").press(_Entree);
    user.hold(shift).click(Point{3, 2}).sees("Release [MOUSE] then [SHIFT]").let_go().click(Point{60, 30});
    user.then([] {
        // The signal measures 20 by 10, so its first corner lies 10 and 5 away from the centre
        // (60, 30).
        EXPECT_THAT(corners()[0], IsAt(50, 25));
        EXPECT_EQ(colour_at(Scrn({-5, 0})), Fond);
        EXPECT_EQ(Chercher_Electro(&ListeAccessoires.front())->Adresse[0], 7);
        // Selected so that the deletion also has to take it out of the selection, which would
        // otherwise keep a deleted accessory.
        Selection::Inserer(&ListeAccessoires.front());
    });
    click_with(alt, Point{60, 30}).then([] { EXPECT_TRUE(Accessoires_Vide() && Electros_Vide() && Selection_Vide()); });
    // Brings the deleted signal back, as the count of 1 after the run shows.
    user.press(_BackSp);
    run();
    EXPECT_EQ(Nombre_Signaux(), 1);
}

TEST_F(AccessoriesMenu, ATurntableMeetsTheChosenEnd) {
    new_turntable("30", "25", "4").click(on_the_straight).press(_Tab).press(_Espace);
    run();
    std::vector<double> radii;
    for (const TypeAccessoire& accessory : ListeAccessoires) {
        EXPECT_THAT(std::get<Cercle>(accessory.Forme).Centre, IsAt(-130, 0));
        radii.push_back(std::get<Cercle>(accessory.Forme).Rayon);
    }
    EXPECT_THAT(radii, ElementsAre(2.5, 25, 30));

    std::vector<Point> ends;
    for (const TypeRail& rail : ListeRails)
        if (rail.Reference == "$Turntable")
            ends.push_back(rail.Element[0].Fin);
    // Four directions lie 90 degrees apart on the outer radius 30 around (-130, 0). The fifth end
    // lies on the inner radius 25 and belongs to the bridge, whose length is 2 x 25 = 50.
    EXPECT_THAT(ends, ElementsAre(IsAt(-130, -30), IsAt(-160, 0), IsAt(-130, 30), IsAt(-100, 0), IsAt(-130, -25)));
    EXPECT_NEAR(Longueur_Reseau(Pont), 50, 1e-9);
}

TEST_F(AccessoriesMenu, WhateverIsCancelledOrRefusedLeavesNoTrace) {
    new_signal().click(on_the_straight).then([] { lay("S24188", {{-64, 0}, 0}); }).press(_F3);
    leaves_no_trace("Esc", [&] { new_signal().move(on_the_straight).press('+').press(_Escape); });
    leaves_no_trace("a right click", [&] { user.press(_AltC).enter("9").click(Point{20, 20}, BoutonDroit); });
    leaves_no_trace("the colours", [&] { user.press(_AltS).enter("9").enter("9").press(_Escape); });
    leaves_no_trace("a move", [&] { click_with(shift, on_the_straight).move(Point{9, 9}).press('-').press(_Escape); });
    leaves_no_trace("a huge base", [&] { user.press(_AltC).enter("500").sees("Structure too large").press(_Entree); });
    // Each size is tried as a radius and as the second side of a rectangle whose first side, 5, is
    // valid.
    for (const char* size : {"0", "-1", "ten", "", "1e100"})
        leaves_no_trace(size, [&] { user.press(_AltC).enter(size).press(_AltR).enter("5").enter(size); });
    leaves_no_trace("equal radii", [&] { user.press(_AltT).enter("20").enter("20"); });
    // Just outside what is accepted: 2 and 180 directions work in the tests below, while 1, 181
    // and a fraction are refused.
    for (const char* directions : {"1", "181", "2.5"})
        leaves_no_trace(directions, [&] { new_turntable("20", "15", directions); });
    leaves_no_trace("the rail", [&] { new_turntable("20", "15", "8").click(on_the_straight).press(_Escape); });
    // Here the turntable is already put down when the question comes, so N has to take back all of
    // it.
    leaves_no_trace("a joint", [&] {
        new_turntable("20", "15", "8").click(on_the_straight).press(_Espace).sees("two links").press('N');
    });
    leaves_no_trace("No", [&] { user.press(_AltD).sees("delete all Accessories ?").press('N'); });
    run();
}

TEST_F(AccessoriesMenu, TheLargestAndSmallestTurntablesCanBeDrawnSavedAndLoaded) {
    new_turntable("1e10", "1e-300", "180").click(on_the_straight).press(_Espace);
    new_turntable("2e-300", "1e-300", "2").click(on_the_straight).press(_Tab).press(_Espace).press(_F6);
    run();
    // Three circles for each of the two turntables. The extreme radii must also survive being
    // written as text and read again.
    EXPECT_EQ(ListeAccessoires.size(), 6u);
    EXPECT_TRUE(Lire_Objets(layout_text()));
}

TEST_F(AccessoriesMenu, ALayoutTurnedAboutTheCentreOfAHugeTurntableCanStillBeSaved) {
    FlexRail::Inserer({Normal, {0, 50}, {40, 50}, {0}});
    // The radius of 1e10 puts the centre that far from the rails, so the turns work with
    // coordinates of that size, and the text must still be readable.
    new_turntable("1e10", "1", "2").click(on_the_straight).press(_Espace).press(_F6);
    user.press(_Escape).press(_AltT).press(_AltV).press(_AltV);
    run();
    EXPECT_TRUE(Lire_Objets(layout_text()));
}

TEST_F(AccessoriesMenu, DeleteAllEmptiesTheSelectionToo) {
    // The selection holds a rail, not the signal. Deleting all accessories empties it all the
    // same, while the rail itself stays in the plan.
    new_signal().press(_Espace).then([] { Selection::Inserer(&ListeRails.front()); }).press(_AltD).press('Y');
    run();
    EXPECT_TRUE(Accessoires_Vide() && Electros_Vide() && Selection_Vide());
    EXPECT_FALSE(Rails_Vide());
}

} // namespace
