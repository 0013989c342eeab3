/*
 * Queues keystrokes in order of arrival until the program drops them. The modifiers are kept
 * beside the queue as a single current state, not with each keystroke.
 */
#include "pc/keyboard.h"

#include "graphics/code_page.h"

#include <deque>

namespace pc::keyboard {
namespace {

std::deque<Keystroke> buffer;
host::Modifiers held_modifiers;

} // namespace

std::optional<Keystroke> peek() {
    if (buffer.empty())
        return std::nullopt;
    return buffer.front();
}

void drop() {
    if (!buffer.empty())
        buffer.pop_front();
}

void clear() {
    buffer.clear();
}

host::Modifiers modifiers() {
    return held_modifiers;
}

void reset() {
    clear();
    held_modifiers = {};
}

void receive_text(std::string_view utf8) {
    // A text may hold several characters; each becomes its own keystroke, with scan code 0.
    for (const char character : graphics::in_code_page(utf8))
        buffer.push_back({.character = static_cast<std::uint8_t>(character)});
}

void receive_scan_code(int scan_code) {
    // The character stays 0, which marks a key that types none.
    buffer.push_back({.scan_code = static_cast<std::uint8_t>(scan_code)});
}

void receive_modifiers(host::Modifiers held) {
    held_modifiers = held;
}

} // namespace pc::keyboard
