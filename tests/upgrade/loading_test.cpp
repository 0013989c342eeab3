/*
 * Takes a layout and its catalogue through the upgrade: both are marked as version 2.04, refused
 * by the program, converted by UPGRDVDN and then loaded.
 */
#include "model/rails.h"
#include "support/story.h"

namespace {

using Upgraded = Story;

TEST_F(Upgraded, ACatalogueAndItsLayoutLoadOnlyAfterwards) {
    user.press(_AltE).press(_AltS).press(_Entree).press(_Espace, 3).press(_Escape);
    user.press(_AltD).press(_AltS).enter("plan").sees("Layout saved").press(_Espace);
    run();
    write_file("TRACKS.DAT", contents_of(PROGRAM_DIR "/C-TRACK.DAT"));
    for (const char* name : {"TRACKS.DAT", "PLAN.LYO"}) {
        std::string file = contents_of(name);
        // Both marks have four characters, so nothing behind them moves.
        write_file(name, file.replace(file.find("v3.0]"), 4, "2.04"));
    }

    const auto load_both = [&](const char* catalogue_report) -> User& {
        start();
        user.press(_AltD).press(_AltD).choose("TRACKS").sees(catalogue_report).press(_Espace);
        return user.press(_AltL).choose("PLAN");
    };
    load_both("Error(s) while reading").sees("Use UPGRDVDN").press(_Espace);
    run();
    EXPECT_EQ(run_program({PROGRAM_DIR "/UPGRDVDN"}, {.input = "1tracks\n 2plan\n 3"}).status, 0);
    // The layout already bears the new version by now, so it is refused.
    EXPECT_EQ(run_program({PROGRAM_DIR "/UPGRDVDN"}, {.input = "2plan\n"}).status, 1) << "a second time";
    load_both("New DAT File");
    run();
    // These are the rails laid by the three presses of the space bar.
    EXPECT_EQ(ListeRails.size(), 3);
}

} // namespace
