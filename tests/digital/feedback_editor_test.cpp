/*
 * Places, moves, removes and lists the feedback contacts through their menu. The fixture lays one
 * rail and queues the way into that menu. Contacts are entered by module and socket or put
 * straight into the global table with place(), and are then checked by position, by count or by
 * comparing pictures of the work area.
 */
#include "digital/editors.h"
#include "model/baseboard.h"
#include "platform/view.h"

namespace {

class FeedbackEditor : public DigitalEditors {
protected:
    FeedbackEditor() {
        lay("S24188");
        in_digital_menu().press(_AltF).sees("<FEEDBACKS> Menu");
    }

    // Sixteen sockets make a module, so the contact's number is (module - 1) * 16 + socket: 2 and
    // 1 give 17, and 31 and 16 give 496.
    User& add(const std::string& module, const std::string& socket) {
        return user.press(_AltA).sees("6088 (s88) number [1..31] :").enter(module).enter(socket);
    }

    static void place(int number, Point at) { Contact(number) = {.Position = at, .Branche = true}; }
    // Allows for a small difference, because a position chosen with the mouse passes through whole
    // pixels.
    static bool lies_at(int number, Point at) { return Distance(Contact(number).Position, at) < 1; }
};

TEST_F(FeedbackEditor, AContactIsPlacedByModuleAndSocketAndPlacedAgainOnlyOnRequest) {
    add("2", "1").sees("Move [MOUSE] / Validate [SPACE] / Cancel [ESC]").click(Point{40, 30});
    add("2", "1").sees("This Feedback is already defined...").press('N').sees_no("Move [MOUSE]");
    // Cancelling a second placing leaves the contact where it was.
    add("2", "1").press('Y').move(Point{-40, 10}).press(_Escape).then([] { EXPECT_TRUE(lies_at(17, {40, 30})); });
    add("2", "1").press('Y').move(Point{-40, 10}).press(_Espace);
    // The right button cancels, so contact 496 is not created and the count at the end stays at 1.
    add("31", "16").click(Point{10, 10}, BoutonDroit);
    add("1", "17").sees_no("Move [MOUSE]").press(_AltA).enter("32").sees_no("FEEDBACK PARAMETERS");
    user.press(_Escape).sees("<DIGITAL CTRL> Menu").sees("Locos");
    run();
    EXPECT_EQ(Nombre_Feedbacks(), 1);
    EXPECT_TRUE(lies_at(17, {-40, 10}));
}

TEST_F(FeedbackEditor, AClickTellsMovesOrRemovesAndLeavesNoTrace) {
    place(20, {9, 0});
    graphics::Image before;
    // Taken in then(), once the menu has drawn the contact, for comparison after the steps that
    // must leave no trace.
    user.then([&] { before = picture_of(work_area()); });
    user.move(Point{9, 0}).button_down().sees("Feedback #20 from 6088 (s88) #2, socket #4").button_up().pause(1s);
    user.double_click(Point{9, 0}).sees("Feedback #20 [2,4]").press('Y').sees("ADD TEXT").press(_Escape);
    // Shift and a click pick the contact up; Escape puts it back at its old place.
    user.hold(shift).click(Point{9, 0}).sees("then [SHIFT] to move").let_go().move(Point{50, 50}).press(_Escape);
    user.then([&] { EXPECT_TRUE(picture_of(work_area()) == before); });
    user.hold(shift).click(Point{9, 0}).let_go().click(Point{50, 50}).then([] { EXPECT_TRUE(lies_at(20, {50, 50})); });
    user.hold(alt).click(Point{50, 50}).let_go();
    user.then([] { EXPECT_EQ(count_pixels(Reglages.CouleurFeedbackOFF, work_area()), 0); });
    run();
    EXPECT_EQ(Nombre_Feedbacks(), 0);
}

TEST_F(FeedbackEditor, TheSummaryTellsWhereEachLiesUntilAllAreDeleted) {
    // On this board, 180 by 120, the places lie at or near the thirds: (-30, -20) is listed as SW
    // and (31, 20) as E. Number 300 belongs to module 19, socket 12, since 18 * 16 + 12 = 300.
    ListePointsPlanche = {{-90, -60}, {90, -60}, {90, 60}, {-90, 60}};
    place(300, {100, 70});
    place(5, {-30, -20});
    place(40, {0, 0});
    place(41, {0, -61});
    place(496, {31, 20});
    user.press(_AltS).sees("FEEDBACKS' SUMMARY (5)");
    for (const char* row : {"    5      1      5      SW", "   40      3      8      MD", "   41      3      9      XX",
                            "  300      19     12     NE", "  496      31     16     E"})
        user.sees(row);
    user.press(_Entree).press(_AltD).sees("delete all Feedbacks ?").press('N');
    user.then([] { EXPECT_EQ(Nombre_Feedbacks(), 5); }).press(_AltD).press('Y');
    // With no contact left, the command to delete them no longer asks.
    user.press(_AltD).sees_no("delete all").press(_AltS).sees("* No Feedback has been defined *").press(_Espace);
    run();
}

} // namespace
