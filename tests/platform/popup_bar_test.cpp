/*
 * Opens the pop-up bar, points at entries and checks the letter returned, or nothing when no entry
 * is chosen.
 */
#include "platform/popup_bar.h"

#include "support/story.h"

namespace {

class PopUpBar : public Story {
protected:
    void expect_choice(std::optional<char> expected) {
        run([&] {
            EXPECT_EQ(PopUp_Menu("DEGH"), expected);
            // Waits out the click that chose, so that it cannot count in the next menu.
            Attendre_Souris_Relachee();
        });
    }

    const Pixel bottom_margin{310, 324};
};

TEST_F(PopUpBar, AnyButtonChoosesTheEntryLastPointedAt) {
    user.move("Tools").tap("Editor", BoutonDroit);
    expect_choice('A');
    user.move("Return to OS").tap(bottom_margin);
    expect_choice('0');
}

TEST_F(PopUpBar, DimmedEntriesSeparatorsAndTheOutsideChooseNothing) {
    for (const Target& target : {Target("Workbench"), Target("\xC4\xC4\xC4"), Target(Pixel{5, 100})}) {
        // Tools is pointed at first, so an entry left over from before would show up as a wrong
        // choice.
        user.move("Tools").tap(target);
        expect_choice(std::nullopt);
    }
    user.move("Tools").press('x').press(_Escape);
    expect_choice(std::nullopt);
}

} // namespace
