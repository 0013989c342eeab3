/*
 * Draws, measures, moves and deletes the workbench through its menu and compares
 * ListePointsPlanche, the list of its corners, with worked-out positions. The order of the corners
 * matters, since measuring a side moves the corner that follows the clicked one. Steps given to
 * user are played by run(), and checks in between go through then().
 */
#include "model/baseboard.h"
#include "platform/view.h"
#include "support/plan_story.h"

namespace {

using testing::ElementsAre;

class BenchMenu : public PlanStory {
protected:
    BenchMenu() { user.press(_AltB); }

    User& rectangle() { return user.press(_AltR).enter("100").enter("60"); }
    User& complex_bench() { return user.press(_AltC).sees("Give approximate shape").press(_Entree); }
};

TEST_F(BenchMenu, ARectangleIsCentredThenFittedAndMustBeDeletedBeforeAnother) {
    // The second Alt-R opens no dialog because a bench exists. 100 by 60 about the origin gives
    // corners at 50 and 30 either way.
    rectangle().press(_AltR).sees_no("RECTANGULAR BENCH").then([] {
        EXPECT_THAT(ListePointsPlanche, ElementsAre(IsAt(-50, 30), IsAt(50, 30), IsAt(50, -30), IsAt(-50, -30)));
        EXPECT_GT(Echelle, 4);
    });
    user.press(_AltD).sees("delete the Workbench ?").press('Y');
    run();
    EXPECT_TRUE(Planche_Vide());
}

TEST_F(BenchMenu, AComplexOneBeginsLevelAndNeedsThreeCorners) {
    // The first side is held level: the mouse at (60, 20) still gives (60, 50), hence a length of
    // 100 and dT=0.0.
    complex_bench().click(Point{-40, 50}).move(Point{60, 20}).sees("dL=100.00 cm | dT=0.0").click(Point{60, 20});
    user.then([] { EXPECT_EQ(colour_at(Scrn({0, 50})), CouleurPlanche); });
    // Space does nothing while there are two corners, and the click off the plan adds none. After
    // the third corner Space closes the bench without taking the mouse's (0, 0) as a fourth.
    user.press(_Espace).click(Pixel{600, 5}).click(Point{60, -30}).move(Point{0, 0}).press(_Espace).sees("<WORKBENCH>");
    run();
    EXPECT_THAT(ListePointsPlanche, ElementsAre(IsAt(-40, 50), IsAt(60, 50), IsAt(60, -30)));
}

TEST_F(BenchMenu, ACornerIsWhereItsClickBeganThoughTheMouseMovedSince) {
    // The button goes down at (60, 0) and up at (60, 40): the corner is the first of these, and
    // the next press, with no move in between, gives the second.
    complex_bench().click(Point{0, 0}).move(Point{60, 0}).button_down().move(Point{60, 40}).button_up();
    user.button_down().button_up().press(_Espace);
    run();
    EXPECT_THAT(ListePointsPlanche, ElementsAre(IsAt(0, 0), IsAt(60, 0), IsAt(60, 40)));
}

TEST_F(BenchMenu, TheFirstCornerIsUnderAMouseThatHasNotMovedSinceTheHint) {
    user.move(Point{-20, -5});
    complex_bench().button_down().button_up().click(Point{60, -5}).click(Point{60, 40}).press(_Espace);
    run();
    EXPECT_THAT(ListePointsPlanche, ElementsAre(IsAt(-20, -5), IsAt(60, -5), IsAt(60, 40)));
}

TEST_F(BenchMenu, MeasuresMoveOnlyTheNextCorner) {
    rectangle().press(_AltM).press(_Escape).click(Point{0, 0});
    // B is (50, 30) and C is (50, -30). A length of 50 brings C to (50, -20), and -270 degrees is
    // the same direction as the 90 proposed.
    user.click(Point{50, 30}).sees("Enter BC length [cm] : 60.00").enter("50").sees("] : 90.00").enter("-270");
    // A length of 0 is refused, and Escape at the angle drops the 9 already entered, so the corner
    // after (-50, -30) stays put.
    user.click(Point{-50, -30}).enter("0").sees("Change vertex").click(Point{-50, -30}).enter("9").press(_Escape);
    user.then([] {
        EXPECT_THAT(ListePointsPlanche, ElementsAre(IsAt(-50, 30), IsAt(50, 30), IsAt(50, -20), IsAt(-50, -30)));
    });
    user.click(Point{-50, -30}).enter("20").press(_Entree).press(_Espace).sees_no("Change vertex");
    run();
    EXPECT_NEAR(Distance(ListePointsPlanche[0], {-50, -10}), 0, 0.01); // the first corner follows the last
}

TEST_F(BenchMenu, AMoveTurnsAboutTheCentreAndCannotBeCancelled) {
    // Escape does not end the move. Ninety presses of '+' make a quarter turn, which takes the
    // corner's offset (-50, 30) to (-30, -50); with the centre at (10, -5) that is (-20, -55).
    rectangle().press(_AltV).move(Point{10, -5}).press(_Escape).sees("Rotate").press('+', 90).press(_Espace);
    run();
    EXPECT_NEAR(Distance(ListePointsPlanche[0], {-20, -55}), 0, LReel(1.5));
    // The difference of two corners does not depend on where the mouse put the centre, so it needs
    // no tolerance in pixels.
    EXPECT_THAT(ListePointsPlanche[2] - ListePointsPlanche[0], IsAt(60, 100));
}

TEST_F(BenchMenu, WhateverIsCancelledOrRefusedLeavesNoTrace) {
    // Each size is tried as the first measure, then as the second after a valid 9.
    for (const char* size : {"0", "wide", "1e308"})
        leaves_no_trace(size, [&] { user.press(_AltR).enter(size).press(_AltR).enter("9").enter(size); });
    leaves_no_trace("Esc", [&] {
        // Three corners would be enough for Space to close the bench, yet Escape drops them.
        complex_bench().click(on_the_straight).click(Point{9, 9}).click(Point{9, 40}).move(Point{0, 70}).press(_Escape);
    });
    run();
}

TEST_F(BenchMenu, TheLargestBenchCanBeMovedSavedAndLoaded) {
    user.press(_AltR).enter("1e10").enter("1e10").press(_AltV).press('+').click(Pixel{100, 100});
    run();
    EXPECT_EQ(Lire_Objets(layout_text()).value().planche.size(), 4u);
}

} // namespace
