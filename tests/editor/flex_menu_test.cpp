/*
 * Lays, reshapes, restyles and deletes flextracks through their menu. A flextrack needs two ends,
 * chosen from a list as a rail, a point or another flextrack, and then a last key that accepts its
 * shape; the helpers cover the choice of an end. The straight rail's free end is at (-64, 0), from
 * which the lengths and positions below are reckoned.
 */
#include "model/current_rail.h"
#include "platform/view.h"
#include "support/plan_story.h"

namespace {

class FlexMenu : public PlanStory {
protected:
    FlexMenu() { user.press(_AltF); }

    User& end_on_rail() {
        return user.choose("to Rail").sees("Select a Rail").click(on_the_straight).press(_Espace).pause(1100ms);
    }
    // Stops while the direction is still being asked for, so the caller has to accept it with
    // Space or give up with Escape.
    User& end_at(Point p) { return user.choose("to Point").sees("Select a Point").click(p).sees("Direction"); }

    // From (-64, 0) a length of 100 reaches (36, 0), so the origin lies on the track for the tests
    // that click there.
    void lay_straight_flex() {
        user.press(_AltS);
        end_on_rail().enter("100").press(_Espace);
    }
};

TEST_F(FlexMenu, AStraightOneThenACurvedOneFromItsEnd) {
    // The list offers no flextrack as long as none has been laid.
    user.press(_AltS).sees("FLEXIBLE END").sees_no("to Flexible");
    // 64 from (-64, 0) ends at the origin, where the curved one then begins.
    end_on_rail().sees("Flex Length [cm]").enter("64").sees("Flex: 64.00cm").press(_Espace);
    user.press(_AltC).choose("to Flexible").sees("Select a Flexible end").click(Point{80, 80});
    // (80, 80) is too far from an end and the question comes again; (1, 1) is near enough to (0,
    // 0).
    user.sees("Can't find any flexible end").press(_Entree).sees("Select a Flexible end").click(Point{1, 1});
    user.sees("Radius [cm]").enter("50").enter("-90").sees("Reshape").press(_Espace).sees("<FLEXIBLE> Menu");
    run();
    ASSERT_EQ(ListeFlexRails.size(), 2u);
    EXPECT_THAT(ListeFlexRails.front().Debut, IsAt(0, 0));
    // A quarter turn of radius 50 from the origin, heading along X and bending to negative Y, ends
    // at (50, -50) in direction 270.
    EXPECT_THAT(ListeFlexRails.front().Fin, IsAt(50, -50));
    EXPECT_NEAR(Chercher_FlexExtremite({50, -50})->Direction, 270, 0.1);
}

TEST_F(FlexMenu, AUserDefinedOneIsReshapedOnlyWhileTheButtonIsDownOnThePlan) {
    user.press(_AltU);
    // The distances are measured from the first end: 30 - (-64) = 94 and 10 - 0 = 10.
    end_on_rail().choose("to Point").sees("Select a Point").move(Point{30, 10}).sees("dX=94.0 | dY=10.0");
    user.click(Point{36, 0}).sees("Direction : 180").press(_Espace).sees("Flex: 100.00cm");
    // The press takes hold of the track near (-24, 0) and pulls it to (-24, 12). Leaving the plan
    // with the button down changes nothing, and neither does the move after its release.
    user.move(Point{-24, 5}).button_down().move(Point{-24, 12}).move(Pixel{300, 5}).button_up().move(Point{16, -40});
    user.sees_no("Flex: 100.00cm").press('X').press(_Espace);
    run();
    ASSERT_EQ(ListeFlexRails.size(), 1u);
    // Five equal parts of a length of 100 give a point every 20, and only the one that was pulled
    // is off the line.
    EXPECT_THAT(Points_FlexRail(ListeFlexRails.front(), 5),
                testing::ElementsAre(IsAt(-64, 0), IsAt(-44, 0), IsAt(-24, 12), IsAt(-4, 0), IsAt(16, 0), IsAt(36, 0)));
}

TEST_F(FlexMenu, WhateverIsCancelledOrRefusedLeavesNoTrace) {
    leaves_no_trace("the list", [&] { user.press(_AltU).press(_Escape); });
    leaves_no_trace("the rail",
                    [&] { user.press(_AltU).choose("to Rail").pause(1s).click(on_the_straight).press(_Escape); });
    // The comma makes the menu key come first; the helper then adds its steps to the same user.
    leaves_no_trace("the direction", [&] { user.press(_AltU), end_at({0, 0}).press('+').press(_Escape); });
    leaves_no_trace("the second end", [&] { user.press(_AltU), end_on_rail().press(_Escape); });
    leaves_no_trace("the reshaping", [&] {
        user.press(_AltS), end_on_rail().enter("100").click(Point{0, 30}).press(_Escape);
    });
    for (const char* length : {"0", "-5", "x", "1e308"})
        leaves_no_trace(length, [&] { user.press(_AltS), end_on_rail().enter(length); });
    // 90 degrees either way is the limit, as the -90 accepted in the first test shows. Zero and an
    // empty answer are refused too.
    for (const char* angle : {"0", "91", "-90.5", ""})
        leaves_no_trace(angle, [&] { user.press(_AltC), end_on_rail().enter("50").enter(angle); });
    run();
}

TEST_F(FlexMenu, ARefusedOneLeavesTheMarksOfItsEnds) {
    // Static, so that the lambda below can use them without a capture. The second lies behind the
    // first, and no flextrack can join the two.
    static constexpr Point first{0, 40}, behind{-60, 40};
    user.press(_AltU), end_at(first).press(_Espace), end_at(behind).press(_Espace).sees("is impossible");
    user.press(_Entree).sees_no("is impossible").then([] {
        // Looks for red in a small box around each end, reaching 3 pixels to each side.
        for (const Point end : {first, behind})
            EXPECT_GT(count_pixels(Rouge, Rect{}.inset(-3).moved(Scrn(end))), 0) << "the arrow is gone";
        EXPECT_TRUE(ListeFlexRails.empty());
    });
    run();
}

TEST_F(FlexMenu, ClicksRestyleDescribeAndDelete) {
    const Point on_it{0, 0};
    lay_straight_flex();
    // The keys change the style of the track under the mouse while the button is held down on it.
    user.move(on_it).button_down().press('l').press('B').button_up().pause(1s);
    // The style is put back to Normal so that the next check proves that the double click brings
    // it back from the track.
    user.then([] { EXPECT_EQ(ModeTrace, Normal | Pointille | Pont), ModeTrace = Normal; });
    user.double_click(on_it).sees("FLEXTRACK INFO").sees("Length   : 100.00cm").press(_Entree);
    user.then([] { EXPECT_EQ(ModeTrace, Normal | Pointille | Pont); });
    click_with(shift, on_it).sees("to move Flextracks").press(_Entree);
    // The deleted track comes back with Backspace, and the checks after run() show that it has
    // kept its style.
    click_with(alt, on_it).then([] { EXPECT_TRUE(ListeFlexRails.empty()); }).press(_BackSp);
    run();
    ASSERT_EQ(ListeFlexRails.size(), 1u);
    EXPECT_EQ(ListeFlexRails.front().Statut, Normal | Pointille | Pont);
}

TEST_F(FlexMenu, DeletingTheLastTrackEmptiesTheLayoutOnceTheUserAgrees) {
    lay_straight_flex();
    // Done in a step because the rail is needed until the flextrack is laid. Without it the
    // flextrack is the last track, and the annotation is there to be cleared with it.
    user.then([] { Supprimer_Rail(ListeRails.front()), Annotations::Inserer({Annotation{"Left over"}}); });
    leaves_no_trace("No", [&] { click_with(alt, Point{0, 0}).sees("create another one ?").press('N'); });
    click_with(alt, Point{0, 0}).sees("create another one ?").press('Y');
    // No rail is left to start from, so the list offers a point but not a rail.
    user.press(_AltU).sees("to Point").sees_no("to Rail").press(_Escape);
    run();
    EXPECT_TRUE(Annotations_Vide());
}

} // namespace
