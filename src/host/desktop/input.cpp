/*
 * Turns SDL's events into the host's own and queues them. next_event() polls SDL until translate()
 * has put something into `events`, then hands out the oldest; one SDL event may yield none or
 * several. `modifiers` and `buttons` hold the state last reported, so that only changes are
 * queued. A typed character takes two SDL events: the key press, kept in `last_key`, and then the
 * text. sleep_until() may translate one event as well, which then waits in the queue for
 * next_event().
 */
#include "host/input.h"

#include "host/desktop/display.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <string_view>
#include <thread>

namespace host {
namespace {

std::deque<Event> events;
Modifiers modifiers;
int buttons = 0;
SDL_KeyboardEvent last_key; ///< the key behind the next text, when there is one

/// The scan code of a letter on a PC keyboard, or 0.
int letter_scan_code(int letter) {
    // Codes run on along a row: 's' is at place 1 of the second, so 30 + 1 gives 31.
    constexpr std::pair<std::string_view, int> rows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
    if (letter < 'a' || letter > 'z')
        return 0;
    for (const auto& [letters, first] : rows)
        if (const auto place = letters.find(static_cast<char>(letter)); place != std::string_view::npos)
            return first + static_cast<int>(place);
    return 0;
}

/// Alt goes by the letter on the key; by the key's place only in an alphabet without Latin letters.
int alt_scan_code(const SDL_Keysym& key) {
    constexpr int first_non_latin = 0x370;
    // The key's place is turned into the letter that a US keyboard has there: SDL_SCANCODE_A + 2
    // becomes 'c', code 46.
    if (key.sym >= first_non_latin && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return letter_scan_code('a' + key.scancode - SDL_SCANCODE_A);
    return letter_scan_code(key.sym);
}

/// The scan code of a key that types nothing, or 0.
int scan_code(const SDL_Keysym& key) {
    struct CursorKey {
        SDL_Keycode key, on_keypad;
        int scan_code;
    };
    constexpr CursorKey cursor_keys[] = {
        {SDLK_HOME, SDLK_KP_7, 71},        {SDLK_UP, SDLK_KP_8, 72},       {SDLK_PAGEUP, SDLK_KP_9, 73},
        {SDLK_LEFT, SDLK_KP_4, 75},        {SDLK_RIGHT, SDLK_KP_6, 77},    {SDLK_END, SDLK_KP_1, 79},
        {SDLK_DOWN, SDLK_KP_2, 80},        {SDLK_PAGEDOWN, SDLK_KP_3, 81}, {SDLK_INSERT, SDLK_KP_0, 82},
        {SDLK_DELETE, SDLK_KP_PERIOD, 83},
    };
    constexpr int f1 = 59;
    constexpr int alt_f1 = 104;

    // Tested before the left Alt, which would otherwise swallow the function keys. Either Alt key
    // counts: with F3 it gives 104 + 2 = 106.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10)
        return (key.mod & KMOD_ALT ? alt_f1 : f1) + key.sym - SDLK_F1;
    // From here on, the left Alt leaves only letters with a code; cursor keys give 0.
    if (modifiers.alt)
        return alt_scan_code(key);
    for (const CursorKey& cursor : cursor_keys)
        if (key.sym == cursor.key || (key.sym == cursor.on_keypad && !(key.mod & KMOD_NUM)))
            return cursor.scan_code;
    return 0;
}

void set_modifiers(Modifiers held) {
    if (held != modifiers)
        events.emplace_back(modifiers = held);
}

void key_changed(const SDL_KeyboardEvent& key) {
    // The right Alt key is AltGr on most keyboards of the world.
    const int held = key.keysym.mod;
    // Queued before the key itself, so that the reader knows the modifiers when the key arrives.
    set_modifiers({.shift = (held & KMOD_SHIFT) != 0, .ctrl = (held & KMOD_CTRL) != 0, .alt = (held & KMOD_LALT) != 0});
    last_key = key;
    if (key.state != SDL_PRESSED)
        return;

    const SDL_Keycode sym = key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : key.keysym.sym;
    // These bring no text event, so their characters are made here; SDL's key codes for them are
    // the ASCII ones.
    const bool control = sym == SDLK_BACKSPACE || sym == SDLK_TAB || sym == SDLK_RETURN || sym == SDLK_ESCAPE;
    if (const int code = scan_code(key.keysym))
        events.emplace_back(KeyStruck{code, key.repeat != 0});
    else if (control && !modifiers.alt)
        events.emplace_back(TextTyped{std::string(1, static_cast<char>(sym)), key.repeat != 0});
}

void text_typed(const std::string& text) {
    if (modifiers.alt || text.empty())
        return;
    // A right Alt that leaves its letter unchanged is a plain Alt.
    const SDL_Keysym& key = last_key.keysym;
    // Right Alt with Q that types "q" gives code 16, but one that types "@" stays text. So does an
    // unchanged digit, for which letter_scan_code() gives 0.
    if (const int code = key.mod & KMOD_RALT && SDL_tolower(text[0]) == key.sym ? letter_scan_code(key.sym) : 0)
        events.emplace_back(KeyStruck{code, last_key.repeat != 0});
    else
        events.emplace_back(TextTyped{text, last_key.repeat != 0});
}

void button_changed(const SDL_MouseButtonEvent& button) {
    const int bit = button.button == SDL_BUTTON_LEFT     ? 1
                    : button.button == SDL_BUTTON_RIGHT  ? 2
                    : button.button == SDL_BUTTON_MIDDLE ? 4
                                                         : 0;
    // Another button has bit 0, leaves `held` equal to `buttons` and queues nothing.
    const int held = button.state == SDL_PRESSED ? buttons | bit : buttons & ~bit;
    if (held != buttons)
        events.emplace_back(Buttons{buttons = held});
}

void window_changed(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: repaint_window(); break;
    case SDL_WINDOWEVENT_ENTER: events.emplace_back(PointerEntered{}); break;
    // Key releases now go to another window, so no modifier may stay held.
    case SDL_WINDOWEVENT_FOCUS_LOST: set_modifiers({}); break;
    case SDL_WINDOWEVENT_CLOSE: events.emplace_back(CloseAsked{}); break;
    default: break;
    }
}

void translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: key_changed(event.key); break;
    case SDL_TEXTINPUT: text_typed(event.text.text); break;
    case SDL_MOUSEMOTION: events.emplace_back(frame_position(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: button_changed(event.button); break;
    case SDL_WINDOWEVENT: window_changed(event.window); break;
    default: break;
    }
}

} // namespace

std::optional<Event> next_event() {
    const DisplayAccess display;
    // The mark covers translate() too, as repaint_window() calls into SDL without taking one of
    // its own. Without a display, events already queued are still handed out.
    for (SDL_Event event; display && events.empty() && SDL_PollEvent(&event);)
        translate(event);
    if (events.empty())
        return std::nullopt;
    Event oldest = std::move(events.front());
    events.pop_front();
    return oldest;
}

void sleep_until(Duration deadline, bool /*expecting_user*/) {
    // Rounding down would wake up to a millisecond before the deadline, and not wait at all for
    // the last one.
    const auto span = std::chrono::ceil<std::chrono::milliseconds>(deadline - now());
    if (span.count() <= 0)
        return;
    const DisplayAccess display;
    if (!display)
        std::this_thread::sleep_for(span);
    else if (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(span.count())))
        translate(event);
}

} // namespace host
