/*
 * Connects a test's user to the headless desktop and plays programs against it. The constructor
 * installs a hook that hands over to `actor`, and run() turns the failures thrown through the
 * program into failures of the test.
 */
#include "support/story.h"

#include "platform/errors.h"
#include "platform/wait.h"
#include "support/headless/devices.h"
#include "vdn/program.h"

namespace {

void leave_picture() {
    const auto file = failure_picture(".ppm");
    save_screen(file);
    std::cout << "The screen at that moment: " << file.string() << '\n';
}

} // namespace

Machine::Machine() {
    headless::devices = {};
    headless::desktop = {.user = [this] {
        // The picture is taken at once: on its way out the program closes its windows.
        const Garde on_failure([this] {
            // The exchange stands last, so the flag is set only on a failure, and later waits take
            // no second picture.
            if ((std::uncaught_exceptions() > 0 || HasFailure()) && !std::exchange(picture_left_, true))
                leave_picture();
        });
        return actor();
    }};
}

Machine::~Machine() {
    // The hook refers to this object, so it must not outlast it.
    headless::desktop.user = nullptr;
    if (HasFailure() && !picture_left_)
        leave_picture();
}

void Machine::run(const std::function<void()>& program) {
    try {
        program();
        EXPECT_EQ(user.next_step(), "") << "the program returned before the end of the script";
    } catch (const StoryFailed& failure) {
        ADD_FAILURE() << failure.reason;
    } catch (const ErreurFatale& error) {
        ADD_FAILURE() << error.message;
    }
    // Clears what a failed script left over, so the next run starts with an empty one.
    user = {};
}

Outcome Machine::outcome_of(const std::function<int()>& program) {
    Outcome outcome;
    testing::internal::CaptureStdout();
    run([&] { outcome.status = program(); });
    outcome.output = testing::internal::GetCapturedStdout();
    return outcome;
}

void Story::start() {
    Initialiser_Systeme({"/S"});
    Montrer_Souris();
}

void Story::run() {
    // These steps join the end of the script, so the test's own steps must be queued before.
    user.close_window().press('Y');
    run([] { Executer_Session(Traitement_Session); });
}
