/*
 * Plays a user's session in selection mode on a small plan: picking objects by click, drag or
 * sector, then copying, linking, restyling or deleting them. Calls on user record steps, and run()
 * plays them, so checks about a moment within the session sit in then(), and those after run() see
 * the final state. The constructor records the entry into the mode, which puts it ahead of the
 * steps of each test. The plan and the selection are global, and the fixture keeps pointers to the
 * objects it laid.
 */
#include "model/baseboard.h"
#include "model/current_rail.h"
#include "model/electros.h"
#include "model/selection.h"
#include "platform/settings.h"
#include "platform/view.h"
#include "support/plan_story.h"

namespace {

/// Beside the straight: a turnout, a flexible track, a signal and a text.
class SelectionMode : public PlanStory {
protected:
    SelectionMode() { user.click(on_the_straight).hold(ctrl).let_go().sees("-------.--"); }

    User& sector(Point upper_left, Point lower_right) { return user.press(_AltS).click(upper_left).click(lower_right); }
    User& all_but_the_straight() { return sector({-20, 90}, {120, -60}); }

    // The list is captured by value because the check runs later, when the argument is gone. Order
    // does not matter, but identity does: a copy of an object is not the object.
    User& selected(std::vector<TypeObjetPtr> objects) {
        return user.then([objects] { EXPECT_THAT(ListeSelections(), testing::UnorderedElementsAreArray(objects)); });
    }

    // Initializers run in the order of declaration and before the constructor's body. This one
    // must stay above the turnout, which goes to the front of the same list and would otherwise be
    // taken for the straight.
    TypeRail* straight = &ListeRails.front();
    TypeRail* turnout = &lay("W24611");
    TypeFlexRail* flex = &FlexRail::Inserer({Normal, {0, -40}, {100, -40}, {0}});
    TypeAccessoire* signal = &Accessoires::Inserer(
        {StatutAccessoire::BaseSignal, Quadrilatere{{{0, -4}, {20, -4}, {20, 4}, {0, 4}}}, Rouge, Jaune});
    TypeAnnotation* text = &Annotations::Inserer({Annotation{"Yard", {50, 50}}});
    static constexpr Point on_the_turnout{9, 1}; ///< and on the signal
};

TEST_F(SelectionMode, ClicksGoThroughWhatLiesOnTopAndTheSelectionOutlivesTheMode) {
    user.click(on_the_turnout).sees("-------.--");
    selected({signal}).click(on_the_turnout).click(Point{50, -40});
    selected({signal, turnout, flex});
    // The signal covers the turnout here, so it takes one click with Alt for each of them to leave
    // the flexible track alone in the selection.
    click_with(alt, on_the_turnout), click_with(alt, on_the_turnout).click(on_the_straight).sees("136.00  [");
    const auto highlighted = [] { return count_pixels(Reglages.CouleurSelection, work_area()) > 0; };
    user.until("it is highlighted", highlighted).hold(ctrl).let_go().sees("Straight");
    user.until("it is not", std::not_fn(highlighted));
    selected({flex, straight}).hold(ctrl).let_go().sees("136.00").press(_AltL).sees("-------.--").press(_Escape);
    run();
    EXPECT_TRUE(Selection_Vide());
    EXPECT_EQ(RailCourant, nullptr);
}

TEST_F(SelectionMode, ADragTakesOneObjectAndWithShiftAll) {
    const auto drag = [&](host::Modifiers modifiers) {
        user.hold(modifiers).move(Point{-50, 80}).button_down().move(on_the_straight).move(on_the_turnout);
        user.button_up().let_go();
    };
    drag({}), selected({straight});
    // The straight is still selected from the first drag and stays so: a drag adds, it does not
    // toggle.
    drag(shift), selected({straight, signal, turnout});
    drag({.shift = true, .alt = true}), selected({});
    user.press(_Escape);
    run();
}

TEST_F(SelectionMode, ASectorReplacesTheSelection) {
    // The ends of the straight, x = -100 and -64, both lie outside this sector. Its middle at -82
    // is inside, and that is what counts for a rail.
    sector({-90, 10}, {-75, -10}), selected({straight});
    sector({15, 10}, {110, -50}), selected({signal, flex}); // one corner, one end, but not the turnout's middle
    sector({30, 30}, {30, 30}), selected({}).press(_Escape);
    run();
}

TEST_F(SelectionMode, ACopyIsLinkedOntoARail) {
    all_but_the_straight().press(_AltC).press(_AltC).then([&] {
        EXPECT_THAT(ListeFlexRails.front().Debut, IsAt(20, -20));
        EXPECT_FALSE(Selection::Chercher(flex));
    });
    const Point on_the_copy = on_the_turnout + Point{20, 20};
    // Each prompt is first offered a rail of the wrong sort and must go on waiting for a right
    // one.
    user.press(_AltR).sees("a SELECTED Rail").click(on_the_straight).press(_Espace).click(on_the_copy).press(_Espace);
    user.sees("an UNSELECTED Rail").click(on_the_copy).press(_Espace).click(on_the_straight).press(_Espace);
    user.sees_no("UNSELECTED").press(_Escape);
    run();
    // The copy is turned half round, so that its far end meets the straight at x = -64 and its toe
    // lies 18.83 further right. What was at (100, -40) from the toe is now at (-100, 40), and the
    // text goes from (50, 50) to (-50, -50).
    const double toe = -64 + 18.83;
    EXPECT_EQ(Nombre_Liaisons({-64, 0}), 2);
    EXPECT_THAT(ListeRails.front().Element[0].Debut, IsAt(toe, 0));
    EXPECT_THAT(ListeFlexRails.front().Fin, IsAt(toe - 100, 40));
    EXPECT_THAT(std::get<Annotation>(ListeAnnotations.front().Forme).Centre, IsAt(toe - 50, -50));
    EXPECT_THAT(flex->Debut, IsAt(0, -40));
    EXPECT_EQ(ListeElectrosDCC.size(), 6u);
}

TEST_F(SelectionMode, ALinkToAPointRunsTheWayOfTheArrow) {
    user.click(on_the_straight).press(_AltP).click(on_the_straight).press(_Tab).press(_Espace);
    user.sees("Select a POINT").click(Point{-50, 20}).press('+', 90).press(_Espace).press(_Escape);
    run();
    // Ninety steps of one degree turn the arrow to 90. The straight is 36 long and starts at the
    // point, so its middle lies 18 above y = 20.
    EXPECT_THAT(straight->Centre, IsAt(-50, 38));
}

TEST_F(SelectionMode, WhateverIsCancelledLeavesNoTrace) {
    all_but_the_straight();
    leaves_no_trace("Esc", [&] { user.press(_AltS).click(Point{-90, 9}).move(Point{9, -9}).press(_Escape); });
    leaves_no_trace("a right click", [&] { user.press(_AltS).click(Point{-90, 9}).click(Point{9, -9}, BoutonDroit); });
    leaves_no_trace("the first rail", [&] { user.press(_AltR).click(on_the_turnout).press(_Escape); });
    leaves_no_trace("the second rail", [&] {
        user.press(_AltR).click(on_the_turnout).press(_Espace).click(on_the_straight).press(_Escape);
    });
    leaves_no_trace("the point", [&] { user.press(_AltP).click(on_the_turnout).press(_Espace).press(_Escape); });
    leaves_no_trace("No", [&] { user.press(_Del).press('N'); });
    leaves_no_trace("the clipboard", [&] {
        // The key that ends the enlarged view is used up by it: Alt+C must not make a copy here.
        user.press(_AltB).sees("Press any key").then([] { EXPECT_GT(Echelle, 3); }).pause(700ms).press(_AltC);
    });
    selected({turnout, flex, signal, text}).press(_Escape);
    run();
}

TEST_F(SelectionMode, TrackIsRestyledAsOneAfterTheLastSelected) {
    straight->Statut = Heurtoir | Pont;
    flex->Statut = Normal | Pointille;
    // The text is selected last but has no style, so the flexible track sets the starting point.
    // 'l' takes its Pointille on to DoublePointille and 'B' adds Pont. Starting from the straight,
    // 'B' would have removed Pont instead. Heurtoir belongs to the single rail and is kept.
    user.click(on_the_straight).click(Point{50, -40}).click(Point{50, 50}).press('l').press('B').press(_Escape);
    run();
    EXPECT_EQ(ModeTrace, Normal | DoublePointille | Pont);
    EXPECT_EQ(flex->Statut, ModeTrace);
    EXPECT_EQ(straight->Statut, ModeTrace | Heurtoir);
    EXPECT_EQ(turnout->Statut, Normal);
}

TEST_F(SelectionMode, DeletingTakesTheElectrosAlongAndTheLastTrackTakesEverything) {
    ListePointsPlanche = {{0, 0}, {9, 0}, {9, 9}};
    all_but_the_straight().press(_AltD).sees("the selected part of layout ?").press('Y').then([] {
        EXPECT_TRUE(Electros_Vide() && Selection_Vide() && Accessoires_Vide() && Annotations_Vide());
        EXPECT_FALSE(Planche_Vide());
    });
    // Deleting a selection leaves nothing for the undo key to bring back.
    user.press(_BackSp).sees("No element").press(_Entree);
    // The baseboard would go with the last track, hence the second question. Answering No to it
    // also takes back the Yes before it, and the straight stays selected.
    user.click(on_the_straight).press(_Del).press('Y').sees("create another one ?").press('N').then([this] {
        EXPECT_FALSE(Planche_Vide());
        EXPECT_THAT(ListeSelections(), testing::ElementsAre(straight));
    });
    // Once the layout is empty, Ctrl no longer opens the selection menu.
    user.press(_Del).press('Y').press('Y').sees("Straight").hold(ctrl).let_go().sees_no("Sector");
    run();
    EXPECT_TRUE(Reseau_Vide() && Planche_Vide());
}

TEST_F(SelectionMode, DeletingEverythingSelectedAsksOnce) {
    sector({-110, 90}, {120, -60}).press(_AltD).sees("the selected part of layout ?").press('Y').sees("Straight");
    run();
    EXPECT_TRUE(Reseau_Vide() && Accessoires_Vide() && Annotations_Vide());
}

} // namespace
