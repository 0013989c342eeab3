/*
 * Runs a scrolling menu of numbered items with keys, clicks and held arrows, and checks the index
 * that it returns, or nothing when cancelled.
 */
#include "platform/list_menu.h"

#include "support/story.h"

namespace {

class List : public Story {
protected:
    std::optional<std::size_t> choice(CouleursMenu colours = ChoixSurBlanc, int length = 50) {
        TypeMenu items;
        // Counting from 100 gives labels of equal length, so none is the beginning of another when
        // a test looks for it.
        for (int i = 0; i < length; ++i)
            items.push_back("#Item " + std::to_string(100 + i));
        std::optional<std::size_t> chosen;
        run([&] { chosen = Menu_EnFenetre("TITLE", {200, 160}, {colours, 5, 1, 5}, items); });
        return chosen;
    }

    const Target down = Target::picture("Curseur Bas");
    const Target up = Target::picture("Curseur Haut");
};

TEST_F(List, TheArrowsScrollItAndStopAtItsEnds) {
    // Up at the first row does nothing; five steps down then show items 101 to 105 in the five
    // rows.
    user.press(_Haut).press(_Bas, 5).sees("Item 105").sees_no("Item 100").press(_Espace);
    EXPECT_EQ(choice(), 5);
    user.press(_Bas, 60).press(_Haut).press(_Entree);
    EXPECT_EQ(choice(), 48);
}

TEST_F(List, EscapeOrAClickOutsideCancels) {
    user.press(_Escape);
    EXPECT_EQ(choice(), std::nullopt);
    user.tap("TITLE");
    EXPECT_EQ(choice(), std::nullopt);
}

TEST_F(List, OnlyTwoQuickClicksOnOneRowChooseIt) {
    user.click("Item 101").click("Item 101").tap("Item 102").tap("Item 103").tap("Item 103").tap("Item 103");
    EXPECT_EQ(choice(), 3);
}

TEST_F(List, AClickOnAnArrowIsOneStepAndHoldingItRepeats) {
    // Tap, short hold and tap go down three, and the last tap goes up one: 3 - 1 = 2.
    user.tap(down).move(down).button_down().pause(200ms).button_up().tap(down).tap(up).tap("OK");
    EXPECT_EQ(choice(), 2);
    // The repeat stops once the pointer leaves the arrow, and letting go over OK does not press
    // it. The count depends on timing, hence a range.
    user.move(down).button_down().pause(1s).move("OK").pause(1s).button_up().press(_Entree);
    EXPECT_THAT(choice(), testing::Optional(testing::AllOf(testing::Gt(5), testing::Lt(20))));
}

TEST_F(List, RowsThatAreBlankOrOnlyToBeReadIgnoreClicks) {
    // The same place is a blank row with two items and the fifth row, index 4, with fifty.
    user.double_click(Pixel{280, 232}).tap("OK");
    EXPECT_EQ(choice(ChoixSurBlanc, 2), 0);
    user.tap(Pixel{280, 232}).tap(Pixel{280, 232});
    EXPECT_EQ(choice(), 4);
    user.double_click("Item 102").tap("OK");
    EXPECT_EQ(choice(LectureSurBleu), 0);
}

} // namespace
