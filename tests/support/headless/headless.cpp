/*
 * Puts the host's clock, window and input on the one shared `desktop`. Of these functions only
 * `sleep_until` moves the clock, and only while no event waits.
 */
#include "support/headless/headless.h"

#include <algorithm>

namespace host {

using headless::desktop;

Duration now() {
    return desktop.clock;
}

LocalTime local_time() {
    return {.year = 2026, .month = 10, .day = 7, .hour = 9, .minute = 5};
}

bool open_window(const std::string& title, ScreenSize /*size*/) {
    desktop.title = title;
    return desktop.has_display;
}

void close_window() {}

void show_frame(std::span<const std::uint8_t> pixels, const Colours& colours) {
    desktop.frame.assign(pixels.begin(), pixels.end());
    desktop.colours = colours;
    ++desktop.frames_shown;
}

bool pointer_over_window() {
    return desktop.pointer_over_window;
}

bool move_pointer(int /*x*/, int /*y*/) {
    return desktop.moves_pointer;
}

std::optional<Event> next_event() {
    if (desktop.events.empty()) {
        // The empty answer ends one round: what the user did meanwhile comes out from the next
        // call on.
        desktop.events.assign(desktop.meanwhile.begin(), desktop.meanwhile.end());
        desktop.meanwhile.clear();
        return std::nullopt;
    }
    Event oldest = std::move(desktop.events.front());
    desktop.events.pop_front();
    return oldest;
}

void sleep_until(Duration deadline, bool expecting_user) {
    Duration span = std::max(Duration::zero(), deadline - desktop.clock);
    // The hook may queue events, so the queue is checked only after it: with something to read,
    // the clock stands still.
    if (expecting_user && desktop.user)
        span = std::min(span, desktop.user());
    if (desktop.events.empty())
        desktop.clock += span;
}

} // namespace host
