#include "model/layout.h"
#include "platform/view.h"
#include "support/layouts.h"
#include "support/real_window.h"
#include "support/story.h"

#include <thread>

namespace {

// The program inside the test only says where things are shown, and reads what the real one saved.
using FirstOval = Story;

TEST_F(FirstOval, IsLaidAsTheHelpSaysThenSavedLoadedAndMerged) {
    RealWindow window(home);
    window.start({"VDN", "/S"}).sees("WELCOME").press("alt+e").sees("No Reference");
    // Each key once the one before has been answered: the editor drops the keys typed while it works.
    const auto answered = [&](const std::string& key) {
        const graphics::Canvas before = window.screen();
        window.press(key).sees_change(before);
    };
    const auto choose_first = [&](const std::string& key, const std::string& reference) {
        window.press(key).sees("Characteristics").press("Return").sees(reference + "        [1,Nm,ON]");
    };
    const auto space = [&](int times) {
        while (times-- > 0)
            answered("space");
    };
    for (int half = 0; half < 2; ++half) {
        choose_first("alt+s", "S24188");
        space(4);
        choose_first("alt+c", "C24130");
        space(12);
    }
    window.hold("alt").click(Scrn({47, 0})).let_go("alt").click(Scrn({28, 0}));
    std::this_thread::sleep_for(1s); // longer than the wait for a double click's second press, which drops keys
    choose_first("alt+w", "W24611");
    space(2);
    answered("greater");
    choose_first("alt+s", "S24188");
    answered("space");
    answered("F6");
    window.press("F2").sees("Save as").type("oval").press("Return").sees("OVAL.LYO *");

    window.start({"VDN", "/S"}).sees("WELCOME").press("alt+d").sees("<DISK ACCESS>");
    const graphics::Canvas empty = window.screen();
    window.press("alt+l").sees("OVAL").press("Return").sees_no("LOAD FILE").sees_change(empty, RealWindow::plan_pixels);
    window.press("alt+l").sees("OVAL").press("Return").sees("CONFIRMATION").type("y").sees_no("CONFIRMATION");
    window.press("alt+s").sees("Save as").type("twice").press("Return").sees("TWICE.LYO *");

    load_layout("OVAL.LYO");
    EXPECT_EQ(ListeRails.size(), 21U);
    std::vector<std::string> with_an_open_end;
    for (const TypeRail& rail : ListeRails)
        for (const TypeElement& element : rail.Element)
            if (Nombre_Liaisons(element.Debut) != 2 || Nombre_Liaisons(element.Fin) != 2)
                with_an_open_end.push_back(rail.Reference);
    EXPECT_THAT(with_an_open_end, testing::ElementsAre("S24188"));

    const double length = Longueur_Reseau();
    load_layout("TWICE.LYO");
    EXPECT_NEAR(Longueur_Reseau(), 2 * length, 1e-6);
}

} // namespace
