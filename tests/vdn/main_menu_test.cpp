/*
 * Walks through the menus by keys and by the pop-up bar, and tells by the texts on the screen
 * which menu is running. On an empty layout, commands that need track must do nothing; the other
 * tests lay some track first. A command that runs once must return to the menu it was called from,
 * and a menu left with Escape to the one that opened it.
 */
#include "support/layouts.h"
#include "support/story.h"

namespace {

class CommandLoop : public Story {
protected:
    static constexpr Pixel on_the_plan{300, 200};
    static constexpr Pixel on_the_bar{300, 10};

    /// Opens the pop-up bar with a right click, and takes one of its rows.
    User& pop_up(Pixel where, const std::string& row) {
        // The wait for the bar to go keeps the next step from acting on it, or from finding a text
        // that belongs to it.
        return user.tap(where, BoutonDroit).sees("PopUp Menu").tap(row).sees_no("PopUp Menu");
    }
};

TEST_F(CommandLoop, OnAnEmptyLayoutWhatNeedsTrackIsNotOffered) {
    user.sees("<Main VELDORAN> Menu").press(_AltX).sees_no("PostScript").press(_AltI).sees_no("LAYOUT INFORMATION");
    user.hold(ctrl).let_go().sees("<Main VELDORAN> Menu");
    for (const std::string row : {"Accessories", "Annotations", "Workbench", "Selection"})
        pop_up(on_the_plan, row).sees_no("<ACCESSORIES> Menu").sees_no("<ANNOTATIONS> Menu");
    user.sees_no("<WORKBENCH> Menu").sees_no("Press [CTRL]").sees("<Main VELDORAN> Menu");
    run();
}

TEST_F(CommandLoop, AOneShotGoesBackToTheMenuThatWasRunning) {
    lay("S24360");
    user.press(_AltD).sees("<DISK ACCESS> Menu");
    // Answering N must lead back to DISK ACCESS and not to the main menu, which shows that the
    // menu called from is remembered.
    pop_up(on_the_bar, "Return to OS").sees("terminate this VELDORAN session").press('N');
    user.sees("<DISK ACCESS> Menu").press(_Escape).sees("<Main VELDORAN> Menu").press(_AltE);
    pop_up(on_the_plan, "Help").sees("VELDORAN HELP").press(_Escape).sees_no("VELDORAN HELP");
    // The editor is running here, so Selection is refused with a message, which is_told reads and
    // closes.
    pop_up(on_the_plan, "Selection").is_told("Press [CTRL] to access \"Selections\", except from <Main VELDORAN> Menu");
    user.press(_AltS).sees("STRAIGHT RAILS").press(_Escape).press(_Escape).sees("<Main VELDORAN> Menu");
    user.press(_Escape).sees("terminate this VELDORAN session").press('N').sees("<Main VELDORAN> Menu");
    run();
}

TEST_F(CommandLoop, EachMenuGoesBackToTheOneItCameFrom) {
    lay("S24360");
    const std::string editor = "No Reference";
    user.press(_AltE).sees(editor);
    const std::pair<Touche, std::string> menus[] = {
        {_AltB, "<WORKBENCH> Menu"}, {_AltF, "<FLEXIBLE> Menu"}, {_AltA, "<ACCESSORIES> Menu"}};
    for (const auto& [key, title] : menus)
        user.press(key).sees(title).press(_Escape).sees_no(title).sees(editor);
    user.press(_AltA).press(_AltA).sees("<ANNOTATIONS> Menu").press(_Escape).sees("<ACCESSORIES> Menu");
    // An icon tells whether the tools' bar is up: it has to appear, and to be gone after Escape.
    user.press(_Escape).sees(editor).press(_AltT).until(
        "the tools' bar", [] { return Target::picture("Grande Echelle").find().has_value(); });
    user.press(_Escape).until("the editor's bar", [] { return !Target::picture("Grande Echelle").find(); });
    user.press(_AltS).sees("STRAIGHT RAILS").press(_Escape).press(_Escape).sees("<Main VELDORAN> Menu");
    run();
}

} // namespace
