#pragma once

#include "host/input.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

/// A user who presses, clicks, drags and types at random each time the program waits, as `Machine::actor`. One seed
/// always gives the same user. Once the steps are used up, they close the program and answer yes until it ends.
class RandomUser {
public:
    RandomUser(std::uint64_t seed, int steps);

    host::Duration act();

    /// Checks the state of things before every step; it may throw `StoryFailed`.
    std::function<void()> before_step;
    /// Places worth a click, such as the objects of the plan, in pixels of the screen.
    std::function<std::vector<host::PointerMoved>()> places;
    /// Texts to look out for on the screen, by what they show; `seen` tells which came up.
    std::map<std::string, std::string> landmarks;
    std::map<std::string, bool> seen;

    /// From 0 to `choices` - 1, drawn from the seed.
    int pick(std::size_t choices) { return static_cast<int>(random_() % choices); }
    bool chance(int percent) { return pick(100) < percent; }

    std::uint64_t seed() const { return seed_; }
    int steps_taken() const { return steps_taken_; }
    bool tired() const { return steps_taken_ >= steps_; }

private:
    /// What reaches the program in one wait, and how long the user then lets it be.
    struct Batch {
        std::vector<host::Event> events;
        host::Duration pause{};
    };

    host::Event random_key();
    std::string random_text();
    host::PointerMoved random_place(int band);
    void plan_step();
    void plan_click(host::PointerMoved place, int button);
    void plan_drag(host::PointerMoved from, host::PointerMoved to);
    void plan_leaving();
    void look_around();

    std::mt19937_64 random_;
    std::uint64_t seed_;
    int steps_;
    int steps_taken_ = 0;
    int leaving_steps_ = 0;
    std::deque<Batch> plan_;
    std::optional<host::Duration> resume_at_;
    std::uint64_t revision_ = 0;
    std::optional<host::Duration> last_act_;
    host::Duration changed_at_{};
    int steps_unchanged_ = 0;
    std::size_t next_landmark_ = 0;
};

/// Empties the home directory and makes it the current one, and sets the clock, the input and the devices back, so that
/// a seed replays the same wherever it comes in a run.
void start_afresh(const std::filesystem::path& home);

/// Plays `play` with each seed: those given, or, when the environment sets `VDN_RANDOM_MINUTES`, one after another from
/// `VDN_RANDOM_SEED` (1 unless set) for that many minutes. Stops at the first that fails, and prints its seed.
void play_seeds(const std::vector<std::uint64_t>& seeds, const std::function<void(RandomUser&)>& play, int steps,
                int long_steps);
