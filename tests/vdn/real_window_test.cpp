/*
 * Runs VDN in a real window and checks how it ends: by the quit question, on SIGHUP, and when its
 * display goes away. The fixture waits for the welcome screen before a test acts, and each test
 * reads the exit status and output through finish().
 */
#include "support/real_window.h"

#include <gmock/gmock.h>

#include <csignal>

namespace {

using testing::HasSubstr;

class RealVDN : public testing::Test {
protected:
    RealVDN() { window.start({"VDN", "/S"}).sees("WELCOME"); }

    // Declared before the window, which is constructed from it and so must also be destroyed
    // first.
    Home home;
    RealWindow window{home};
};

TEST_F(RealVDN, HelpAndTheQuitQuestionWorkByKeyboardAndMouse) {
    window.press("alt+h").sees("H E L P").click("QUIT").sees_no("H E L P");
    window.press("Escape").sees("discarding").type("n").sees_no("discarding");
    window.press("Escape").click("YES");
    const Outcome outcome = window.finish();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, HasSubstr("Thanks for using"));
}

TEST_F(RealVDN, ASignalEndsItInOrder) {
    window.program().signal(SIGHUP);
    const Outcome outcome = window.finish();
    EXPECT_EQ(outcome.status, 128 + SIGHUP);
    EXPECT_THAT(outcome.output, HasSubstr("Current session is not saved !"));
}

TEST_F(RealVDN, ALostDisplayEndsItInOrder) {
    write_file("_VDN_VDN.TMP", "left over");
    window.end_server();
    const Outcome outcome = window.finish();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("Current session is not saved !"));
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

} // namespace
