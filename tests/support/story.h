#pragma once

#include "support/headless/headless.h"
#include "support/home.h"
#include "support/process.h"
#include "support/screen_reader.h"
#include "support/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A scripted user at a headless machine on which nothing runs yet. A failure leaves a picture of the screen.
class Machine : public testing::Test {
protected:
    Machine();
    ~Machine() override;

    /// Plays the script against a piece of the program, which must use it up and return.
    void run(const std::function<void()>& program);
    /// The same against a whole program, which returns its exit status.
    Outcome outcome_of(const std::function<int()>& program);

    Home home;
    User user;
    /// Acts each time the program waits for its user: the script, unless a test puts another in its place.
    std::function<host::Duration()> actor = [this] { return user.act(); };

private:
    bool picture_left_ = false;
};

/// The same with VDN started, as shipped, on an empty layout.
class Story : public Machine {
protected:
    Story() { start(); }

    /// Starts the program anew, as after a change of `home.configure`.
    void start();

    using Machine::run;
    /// Plays the script from the main menu, then closes the window. The layout stays, to be looked at.
    void run();
};
