#pragma once

#include "host/input.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace pc::keyboard {

/// A character of code page 437, or 0 and the scan code of a key that types none.
struct Keystroke {
    std::uint8_t character = 0;
    std::uint8_t scan_code = 0;
};

/// The oldest keystroke of the buffer, which keeps it.
std::optional<Keystroke> peek();
/// Removes the oldest keystroke, if any.
void drop();
/// Removes them all.
void clear();

/// As they were at the last input delivered.
host::Modifiers modifiers();

// The machine's side.
void reset();
void receive_text(std::string_view utf8);
void receive_scan_code(int scan_code);
void receive_modifiers(host::Modifiers held);

} // namespace pc::keyboard
