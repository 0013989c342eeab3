/*
 * Drives the emulated machine from wait: it refreshes the picture, sleeps if there is no input to
 * act on, delivers at most one event, and then serves the timer hook, the serial port and the
 * sound card. Host events stay in one queue, in order, until the caller's Listen value lets the
 * front one through. Long work can call keep_alive to have these steps done in between.
 */
#include "pc/machine.h"

#include "host/input.h"
#include "host/process.h"
#include "pc/dma.h"
#include "pc/interrupts.h"
#include "pc/keyboard.h"
#include "pc/mouse_driver.h"
#include "pc/sound_card.h"
#include "pc/uart.h"
#include "pc/video.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace pc {
namespace {

constexpr Duration tick_period{54'925};

std::deque<host::Event> queue;
bool close_requested = false;
Duration last_wait{};
std::int64_t last_tick = 0;
bool input_held = false; ///< keys and clicks wait until the window shows what is drawn
void (*timer_hook)() = nullptr;

template <class... Kinds>
bool is(const host::Event& event) {
    return (std::holds_alternative<Kinds>(event) || ...);
}

bool is_repeat(const host::Event& event) {
    const auto* text = std::get_if<host::TextTyped>(&event);
    const auto* key = std::get_if<host::KeyStruck>(&event);
    return (text && text->repeated) || (key && key->repeated);
}

/// True when there was anything new.
bool fetch_input() {
    bool fetched = false;
    // The loop's step also runs after a continue, so a dropped repeat still counts as new input.
    for (; auto event = host::next_event(); fetched = true) {
        // A held key must not pile up behind a busy program, and only the end of a run of moves matters.
        if (is_repeat(*event) && std::ranges::any_of(queue, is_repeat))
            continue;
        // Only neighbouring moves merge. A click between two moves keeps both, so it is still
        // delivered at the position where it happened.
        if (!queue.empty() && is<host::PointerMoved>(*event) && is<host::PointerMoved>(queue.back()))
            queue.pop_back();
        queue.push_back(std::move(*event));
    }
    return fetched;
}

// Only the front event counts, which preserves the order: a key that is not listened for also
// holds back the clicks and moves behind it. Pointer moves and entries pass even with
// Listen::nothing.
bool input_ready(Listen listen) {
    if (queue.empty())
        return false;
    return listen == Listen::everything || is<host::PointerMoved, host::PointerEntered>(queue.front()) ||
           (listen == Listen::mouse && is<host::Buttons>(queue.front()));
}

struct Deliver {
    void operator()(const host::TextTyped& typed) const { keyboard::receive_text(typed.text); }
    void operator()(host::KeyStruck key) const { keyboard::receive_scan_code(key.scan_code); }
    void operator()(host::Modifiers held) const { keyboard::receive_modifiers(held); }
    void operator()(host::PointerMoved to) const { mouse::receive_move({to.x, to.y}); }
    void operator()(host::PointerEntered) const { mouse::receive_entry(); }
    void operator()(host::Buttons buttons) const { mouse::receive_buttons(buttons.held); }
    void operator()(host::CloseAsked) const { close_requested = true; }
};

void deliver_interrupts() {
    const std::int64_t tick = timer_ticks();
    // The hook runs once when the tick has changed, however many ticks have gone by since the last
    // look.
    if (std::exchange(last_tick, tick) != tick && timer_hook)
        timer_hook();
    uart::service();
    sound_card::service();
}

} // namespace

bool wait(Duration deadline, Listen listen) {
    const Duration next_frame = video::refresh();
    // The hold ends by itself at the first wait that finds no drawing due after the refresh.
    input_held = input_held && video::drawing_due() != never;
    if (input_held)
        listen = Listen::nothing;
    // New input that is kept for later ends the wait too: the caller may be watching for it.
    if (!fetch_input() && !input_ready(listen)) {
        // The start of the next tick: during tick 3 this is 4 periods, so the sleep does not run
        // past the moment when the timer hook is due.
        const Duration next_tick = (timer_ticks() + 1) * tick_period;
        const Duration wake = std::min({deadline, next_frame, next_tick, sound_card::next_deadline()});
        if (uart::watched())
            uart::sleep_until(wake);
        else
            host::sleep_until(wake, listen != Listen::nothing && queue.empty());
        fetch_input();
    }
    last_wait = now();
    // Thrown before any delivery, so the event at the front is still queued when the caller
    // unwinds.
    if (const int signal = host::take_signal())
        throw Terminated{signal};

    const bool advanced = input_ready(listen);
    if (advanced) {
        // One event per call lets the caller act on each state before the next event replaces it,
        // as a press and its release would otherwise merge.
        std::visit(Deliver{}, queue.front());
        queue.pop_front();
    }
    deliver_interrupts();
    return advanced;
}

void keep_alive(Listen listen) {
    // Cheap to call often: nothing happens until a frame period has passed since the last wait.
    // The deadline is the present, so the loop does not sleep for input; it goes on until no event
    // can be delivered.
    if (now() - last_wait >= video::frame_period)
        while (wait(now(), listen)) {
        }
}

void wait_until_shown() {
    // The due time is read again after each wait, since one refresh need not finish the drawing.
    for (Duration due; (due = video::drawing_due()) != never;)
        wait(due, Listen::nothing);
}

void hold_input_until_shown() {
    input_held = true;
}

bool key_queued() {
    // Looks at events not yet delivered; keystrokes already in the keyboard's buffer do not count.
    return std::ranges::any_of(queue, is<host::TextTyped, host::KeyStruck>);
}

void drop_keys() {
    // Fetching first brings in the keys that the host still holds, so that they are dropped too
    // and do not turn up at the next wait.
    fetch_input();
    std::erase_if(queue, is<host::TextTyped, host::KeyStruck>);
    keyboard::clear();
}

void drop_clicks() {
    fetch_input();
    std::optional<int> held;
    std::erase_if(queue, [&](const host::Event& event) {
        const auto* buttons = std::get_if<host::Buttons>(&event);
        if (buttons)
            held = buttons->held;
        return buttons != nullptr;
    });
    // The clicks are lost but the final button state is not: after a dropped press and release the
    // mouse learns that nothing is held. Otherwise it would keep the state from before them.
    if (held)
        mouse::receive_buttons(*held);
}

bool take_close_request() {
    return std::exchange(close_requested, false);
}

void reset_machine() {
    queue.clear();
    close_requested = false;
    input_held = false;
    last_wait = now();
    timer_hook = nullptr;
    keyboard::reset();
    interrupts::reset();
    dma::reset();
    uart::reset();
    sound_card::reset();
}

std::int64_t timer_ticks() {
    return now() / tick_period;
}

void set_timer_hook(void (*hook)()) {
    timer_hook = hook;
}

} // namespace pc
