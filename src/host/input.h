#pragma once

#include "host/clock.h"

#include <optional>
#include <string>
#include <variant>

namespace host {

/// What a key typed, in UTF-8. Backspace, Tab, Enter and Escape type their control characters.
struct TextTyped {
    std::string text;
    bool repeated = false;
};

/// A key that types nothing, or a key struck with Alt, by the code that a PC keyboard gives it.
struct KeyStruck {
    int scan_code = 0;
    bool repeated = false;
};

/// The modifier keys held from now on.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    friend bool operator==(Modifiers, Modifiers) = default;
};

/// The pointer is on this pixel of the frame.
struct PointerMoved {
    int x = 0;
    int y = 0;
};

struct PointerEntered {};

/// The mouse buttons held from now on: 1 left, 2 right, 4 middle.
struct Buttons {
    int held = 0;
};

struct CloseAsked {};

using Event = std::variant<TextTyped, KeyStruck, Modifiers, PointerMoved, PointerEntered, Buttons, CloseAsked>;

/// The oldest thing the user did that has not been reported yet. Never sleeps.
std::optional<Event> next_event();

/// Sleeps until the deadline, or until there may be an event. `expecting_user` tells that the program has dealt with
/// every event so far and waits for more, as opposed to merely letting time pass.
void sleep_until(Duration deadline, bool expecting_user);

} // namespace host
