/*
 * Drives the track editor by keys, mouse and menus, and checks where the next piece would go, how
 * many rails there are, which part of the plan is shown and what is drawn. The fixture opens the
 * editor with a catalogue of its own, and its helpers add steps or checks to the script held by
 * user. Nothing happens before run() plays that script, while code outside a step acts at once, as
 * when a test lays rails beforehand. Layout, view and settings are global, so the order of steps
 * matters throughout a test.
 */
#include "model/baseboard.h"
#include "model/current_rail.h"
#include "model/electros.h"
#include "model/layout.h"
#include "model/track_drawing.h"
#include "model/undo.h"
#include "platform/settings.h"
#include "platform/view.h"
#include "support/every_kind.h"
#include "support/layouts.h"
#include "support/story.h"

namespace {

using testing::ElementsAre;

class TrackEditor : public Story {
protected:
    TrackEditor() {
        Catalogue = every_kind();
        user.press(_AltE).sees("No Reference  [1,Nm,ON]");
    }

    // Sets the reference directly, without going through the lists. The lambda holds its own copy
    // of the string, since it runs after the argument is gone.
    User& take(const std::string& reference) {
        return user.then([reference] { Changer_Reference(reference); });
    }

    User& goes_on_from(Point place, double direction) {
        return user.then([=] {
            EXPECT_TRUE(Confondus(PointCourant.Position, place))
                << PointCourant.Position.X << ", " << PointCourant.Position.Y;
            EXPECT_NEAR(PointCourant.Direction, direction, 1e-6);
        });
    }

    User& has_rails(std::size_t count) {
        return user.then([=] { EXPECT_EQ(ListeRails.size(), count); });
    }

    User& has_view(Point centre, double scale) {
        return user.then([=] {
            EXPECT_TRUE(Confondus(Centre_Reel(), centre)) << -TransX << ", " << -TransY;
            EXPECT_NEAR(Echelle, scale, 1e-6);
        });
    }

    // Keeps the pixels of the work area for a later sees_the_same_plan, which compares them one by
    // one. It must come earlier in the script, and a second call replaces the picture.
    User& remembers_the_plan() {
        return user.then([this] { plan_ = picture_of(work_area()); });
    }

    User& sees_the_same_plan() {
        return user.then([this] { EXPECT_TRUE(picture_of(work_area()).pixels == plan_.pixels); });
    }

private:
    graphics::Image plan_;
};

TEST_F(TrackEditor, ListsDescribeThePiecesAndRememberThoseUsed) {
    user.press(_AltR).sees_no("LAST RAILS").press(_AltS).sees("STRAIGHT RAILS").sees_no("C12").choose("SSTOP");
    user.press(_AltC).sees("C12              40.00cm | 30.00\xF8").choose("C21                Special Rail");
    user.press(_AltW);
    for (const char* row : {"W22              Simple Switch", "W24              Crossing", "W32              Curved S",
                            "W33              3-Way Switch", "3-Way Asymm.", "W44              Double Junction"})
        user.sees(row);
    user.press(_Escape).sees("C21           [1,Nm,ON]").press(_AltR).sees("LAST RAILS").choose("SSTOP");
    user.then([] { EXPECT_THAT(ReferencesRecentes, ElementsAre("C21", "SSTOP")); }).sees("SSTOP         [");
    // A reference joins the front of the list when another replaces it, unless it is listed
    // already, and eight are kept. From C21, SSTOP the first step adds nothing, as SSTOP is there.
    // The references 1 to 7 then push SSTOP out, and 8 is still the current one.
    for (const char* reference : {"1", "2", "3", "4", "5", "6", "7", "8"})
        take(reference);
    run();
    EXPECT_THAT(ReferencesRecentes, ElementsAre("7", "6", "5", "4", "3", "2", "1", "C21"));
}

// C12 has a radius of 40 and turns by 30 degrees. The first Tab makes it turn right. The Tab
// before Escape must not count, so the next two curves turn right as well: three of them end at
// (40, -40) heading 270. Three Tabs then come to a single change of side, and the heading becomes
// 300.
TEST_F(TrackEditor, CurvesKeepTurningTheWayLastAccepted) {
    take("C12").press(_Espace).sees("Rotate [TAB] / Validate [SPACE] / Cancel [ESC]").press(_Tab).press(_Espace);
    user.sees_no("Rotate [TAB]").press(_Espace).press(_Tab).press(_Escape).press(_Espace, 4);
    goes_on_from({40, -40}, 270).press(_Espace).press(_Tab, 3).press(_Espace);
    goes_on_from({45.36, -60}, 300);
    has_rails(4);
    run();
}

TEST_F(TrackEditor, KeysTypedAheadCountOnce) {
    // Both Tabs are waiting at once and count as one, so the curve turns right. Counted singly,
    // they would cancel out and the direction would be 30.
    take("C12").press(_Espace).sees("Rotate [TAB]").type("\t\t").press(_Espace);
    goes_on_from({20, -5.36}, 330);
    user.then([] { lay("S11", {{0, 40}, 0}); });
    user.move(Point{10, 40}).button_down().sees("Reference of Selected Rail : S11").type("llb").button_up();
    run();
    // One 'l' took effect. The second 'l' and the 'b' were waiting with it and are dropped.
    EXPECT_EQ(ListeRails.front().Statut, Normal | Pointille);
}

TEST_F(TrackEditor, CancellingATurnoutLeavesNoTrace) {
    take("S11").press(_Espace);
    remembers_the_plan();
    take("W43").press(_Espace).press(_Tab, 2).press(_Escape);
    sees_the_same_plan();
    goes_on_from({20, 0}, 0);
    has_rails(1);
    run();
    EXPECT_TRUE(Electros_Vide());
}

TEST_F(TrackEditor, KeysMoveTheConnectionPointRoundTheCurrentRail) {
    take("S11").press(_Espace);
    take("W22").press(_Espace, 2).press('>');
    // The turnout starts at (20, 0). '>' and '<' switch between its branches, and Tab goes back to
    // its start, where the S11 is already joined. A further rail there needs the user's consent.
    goes_on_from({40, 5.36}, 30).press('<');
    goes_on_from({40, 0}, 0).press(_Tab);
    goes_on_from({20, 0}, 180);
    take("S11").press(_Espace).sees("two links. Continue anyway ?").press('N');
    has_rails(2).press(_Espace).press('Y');
    has_rails(3).press(_Del);
    has_rails(2).press(_BackSp);
    // Undo holds one step: it brings back the rail just deleted, and the next press finds nothing.
    has_rails(3).press(_BackSp);
    user.is_told("* No element in \"Undo-Stack\" *");
    run();
}

TEST_F(TrackEditor, ABufferStopFacesTheTrack) {
    take("SSTOP").press(_Espace).press(_Tab);
    user.is_told("* Impossible to change direction on a Buffer ! *");
    run();
    // The stop is laid from (0, 0), but its own start lies 8 further on: it is turned to face the
    // track it ends.
    EXPECT_EQ(ListeRails.front().Element[0].Debut, (Point{8, 0}));
    EXPECT_EQ(colour_at(Scrn({8.5, 2})), Reglages.CouleurLargeur);
}

TEST_F(TrackEditor, WhatCannotBeDoneIsRefusedInWords) {
    const auto refused = [&](Touche key, const std::string& message) {
        user.press(key);
        user.is_told("* " + message + " *");
    };
    // The order matters, because each refusal depends on what is already there: first neither
    // reference nor layout, then both but no selected rail, then a selected turntable, and at last
    // that turntable moved out of view.
    refused(_Espace, "No selected reference !");
    refused(_F2, "No current layout !");
    user.then([] { lay("S11").Reference = "$Turntable"; });
    take("S11");
    for (const Touche key : {_Espace, _Tab, _Del, _F5, _F7})
        refused(key, "No selected rail !");
    refused('f', "Mouse is not enough close to a flexible end !");
    user.click(Point{10, 0});
    refused('>', "No selected switch !");
    refused(_Tab, "Impossible to change direction on a Turntable !");
    refused(_F8, "Two selected rails are needed !");
    user.double_click(Point{10, 0});
    user.is_told("* No Reference is assigned to rails on a Turntable ! *").hold(shift).click(Point{10, 0}).let_go();
    user.is_told("* Use \"Selection\" menu or press [CTRL] to move Tracks *").press(_Droite, 2);
    for (const Touche key : {_Espace, _Del})
        refused(key, "Current rail is out of screen or too close to the edge !");
    // F7 takes over the reference of the current rail. "$Turntable" is not in the catalogue, so it
    // can be taken but not laid.
    user.press(_F7);
    refused(_Espace, "This reference is not in the current DAT File !");
    has_rails(1);
    run();
}

TEST_F(TrackEditor, ANewStartIsPickedWithTheMouseAndTurnedByDegrees) {
    // Shift has to be let go before the mouse can pick the place. Each caller then goes on from
    // there, and gives up while picking, gives up while turning, or accepts.
    const auto begin = [&]() -> User& {
        user.hold(shift).press(_Espace).sees("Release [SHIFT] to define").let_go();
        return user.sees("Define New Starting Point").move(Point{5, 5}).move(Point{-50, 30});
    };
    take("S11");
    remembers_the_plan();
    begin().press(_Escape);
    begin().click(Point{-50, 30}).press('+').sees("Direction : 1\xF8").press(_Escape).sees_no("Rotate");
    sees_the_same_plan();
    // The direction wraps below zero: 0, 359, 358 and back to 359. A straight of 20 at 359 degrees
    // falls by 0.35, from 30 to 29.65.
    begin().click(Point{-50, 30}).press('-', 2).press('+').sees("Direction : 359\xF8").press(_Espace);
    goes_on_from({-30, 29.65}, 359).sees("S11           [");
    remembers_the_plan().press(_F3);
    sees_the_same_plan();
    run();
}

TEST_F(TrackEditor, TrackGoesOnFromAFlexibleEnd) {
    FlexRail::Inserer({Normal, {0, 0}, {0, 30}});
    take("S11").move(Point{2, 28}).press('f');
    // The new rail starts at the flexible end (0, 30), not at the mouse. That end is then joined
    // on both sides, so using it again brings up the question.
    goes_on_from({0, 50}, 90).press('F').sees("two links.").press('N');
    has_rails(1);
    run();
}

TEST_F(TrackEditor, ClicksRestyleCompareLabelAndDeleteRails) {
    lay_row({"S11", "C12"});
    // The keys are typed in separate steps, so that each of them counts.
    user.move(Point{10, 0}).button_down().sees("Reference of Selected Rail : S11").type("l").type("l").type("b");
    // The pause keeps this click from being taken together with the double click that follows.
    user.sees("[3,Br,ON]").button_up().sees_no("Selected Rail").pause(1s);
    user.double_click(Point{10, 0}).sees("REFERENCE : S11, Center (3), Thick (Br)").press('N');
    // Both figures belong to the curve, which runs from (20, 0) to (40, 5.359): the root of 20² +
    // 5.359² is 20.706.
    user.click(Point{30, 3}).sees("[1,Nm,ON]").press(_F8).sees("Refs : [C12] & [S11]").sees("Distance :  20.706cm");
    user.is_told("Difference Y-Y :  5.359cm").hold(alt).click(Point{30, 3}).let_go();
    has_rails(1).click(Point{10, 0}).press(_F7).press(_Espace).then([] {
        EXPECT_EQ(ListeRails.front().Statut, Normal | Pont | DoublePointille);
    });
    user.hold(alt).click(Point{10, 0}).click(Point{30, 0}).let_go().sees("No Reference  [1,Nm,ON]");
    has_rails(0);
    run();
}

TEST_F(TrackEditor, KeysMoveTheView) {
    // With no layout yet, none of these keys may change the view or leave the editor.
    user.press(_Droite).press(_F10).press(_F6).press(_F4).press(_AltX);
    has_view({0, 0}, 2);
    take("S11").press(_Espace).press(_Droite).press(_Haut);
    // An arrow key moves the view by a third of 639 or 437 pixels, which at scale 2 makes 639/6
    // and 437/6. The opposite keys bring it back exactly.
    has_view({639.0 / 6, 437.0 / 6}, 2).press(_Gauche).press(_Bas).press(_F10, 2).press(_AltF10);
    has_view({0, 0}, 2.2).press(_F5);
    has_view({20, 0}, 2.2).move(Point{70, 50}).type("c");
    has_view({70, 50}, 2.2).press(_F6).press(_F10);
    // F6 centres the whole layout: x = 10 for one rail from 0 to 20, and x = 20 once a second one
    // reaches 40.
    has_view({10, 0}, 25).press(_Espace).press(_F6);
    has_view({20, 0}, 14.36);
    run();
}

TEST_F(TrackEditor, AFramedPartFillsTheScreen) {
    lay("S11");
    user.press(_F3);
    remembers_the_plan().press(_F4).sees("Upper left corner").click(Point{0, 30}).sees("Lower right corner");
    // The right button drops the frame, and the plan stays as it was.
    user.move(Point{60, 30}).button_down(BoutonDroit).button_up();
    sees_the_same_plan().press(_F4).click(Point{0, 30}).move(Point{60, 30}).button_down().button_up();
    run();
    // The second corner is level with the first, so the height follows from the width: 60 ×
    // 437/639 is about 41, and the centre lies 20.5 below y = 30.
    EXPECT_TRUE(Confondus(Centre_Reel(), {30, 9.5}));
    EXPECT_NEAR(Echelle, 9.6, 0.3);
}

TEST_F(TrackEditor, WidthGridAndLineKeysRedrawAndIgnoreNonsense) {
    take("S11").press(_Espace).press(_AltD).sees("HALF-WIDTH OF TRACK").enter("4").press(_AltD).enter("-1");
    // The edge is still drawn at 4, so the -1 entered after it was ignored.
    user.then([] { EXPECT_EQ(colour_at(Scrn({10, 4})), Reglages.CouleurDirSelect); });
    user.press(_Entree).sees("[1,Nm,OFF]").then([] { EXPECT_EQ(colour_at(Scrn({10, 4})), Fond); });
    // The grid step can be changed just while the grid is shown. The "x" leaves it at 12.5.
    user.press(_AltF9).sees_no("NEW GRID STEP").press(_F9).press(_AltF9).enter("12.5").press(_AltF9).enter("x");
    run();
    EXPECT_EQ(Reglages.PasQuadrillage, 12.5);
    EXPECT_GT(count_pixels(Reglages.CouleurQuadrillage, work_area()), 1000);
}

TEST_F(TrackEditor, ToolsZoomAndTurnByButtonAndByKey) {
    take("S11").press(_Espace).press(_AltT).click(Target::picture("Grande Echelle"));
    // The left button changes the scale by 0.04 and the right one by 0.2: 2, 2.04, 1.84.
    has_view({}, 2.04).move(Pixel{300, 200}).click(Target::picture("Petite Echelle"), BoutonDroit);
    has_view({}, 1.84).press(_AltZ, 2).press(_AltA);
    has_view({}, 2.04).press(_AltV);
    goes_on_from({0, 20}, 90).press(_AltB).click(Target::picture("Angle 90\xF8"), BoutonDroit);
    goes_on_from({0, -20}, 270).press(_AltW).sees("ROTATION ANGLE").enter("-30");
    // The layout turns about (0, 0): a rail end 20 away at 240 degrees is at (-10, -17.32).
    goes_on_from({-10, -17.32}, 240).press(_AltN).press('N');
    has_rails(1).press(_AltN).press('Y').sees("No Reference").press(_Escape).sees("traight");
    has_rails(0);
    run();
}

TEST_F(TrackEditor, TheLastRailTakesTheRestOfTheLayoutOnlyOnceTheUserAgrees) {
    lay("S11");
    ListePointsPlanche = {{-10, -10}, {30, -10}, {30, 10}, {-10, 10}};
    Annotations::Inserer({Annotation{"Depot", {10, 20}}});
    ListeUndo = TypeObjet{TypeAnnotation{Annotation{"Undone"}}};
    // The text is captured here, while the script is being written, and so before any step has
    // run. The ASSERT leaves the lambda if the undo step is gone, before its content is read.
    const auto as_it_was = [before = layout_text()] {
        EXPECT_EQ(layout_text(), before);
        ASSERT_TRUE(ListeUndo.has_value());
        EXPECT_EQ(std::get<Annotation>(std::get<TypeAnnotation>(*ListeUndo).Forme).Texte, "Undone");
    };
    user.press(_F3);
    remembers_the_plan().hold(alt).click(Point{10, 0}).let_go().sees("create another one ?").press('N').then(as_it_was);
    sees_the_same_plan().then([] { EXPECT_EQ(RailCourant, nullptr); });
    // Refusing after Alt+click left no current rail, so the rail must be clicked again before Del
    // can act on it.
    user.click(Point{10, 0}).pause(1s).press(_Del).sees("create another one ?").press('N').then(as_it_was);
    user.hold(alt).click(Point{10, 0}).let_go().sees("create another one ?").press('Y').sees_no("create another");
    user.then([] { EXPECT_TRUE(Reseau_Vide() && Planche_Vide() && Annotations_Vide() && !ListeUndo); });
    run();
}

TEST_F(TrackEditor, TheNewLayoutKeyLeavesTheEditorWhateverTheAnswer) {
    take("S11").press(_Espace).press(_AltF2).press(_AltX).sees("create another one ?").press('N');
    has_rails(1).sees("<Main VELDORAN> Menu").press(_AltE).press(_AltX).press('Y').sees("<Main VELDORAN> Menu");
    has_rails(0);
    run();
    // Leaving the editor, with either answer, must not write a file.
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

} // namespace
