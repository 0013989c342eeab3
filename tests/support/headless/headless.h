#pragma once

#include "host/input.h"
#include "host/window.h"

#include <deque>
#include <functional>
#include <vector>

namespace headless {

/// Everything behind the host's clock, window and input.
struct Desktop {
    host::Duration clock{};
    std::deque<host::Event> events;
    /// What the user does while the program works on `events`. It joins them when the program has taken all there was.
    std::vector<host::Event> meanwhile;
    /// Called when the program waits for the user. It may add events, and returns how long to sleep at most.
    std::function<host::Duration()> user;

    bool has_display = true;
    bool moves_pointer = true;
    bool pointer_over_window = false;

    std::string title;
    std::vector<std::uint8_t> frame; ///< the last one shown, with its cursor
    host::Colours colours{};
    int frames_shown = 0;
};

inline Desktop desktop;

} // namespace headless
