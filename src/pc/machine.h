#pragma once

#include "host/clock.h"

#include <cstdint>

// The stand-in PC runs in the program's one thread: its keyboard, mouse and devices change only inside `wait`, and
// where input is dropped.

namespace pc {

using host::Duration;
using host::never;
using host::now;

/// Thrown out of `wait` when a signal asks the program to end.
struct Terminated {
    int signal;
};

/// Which input a wait lets through besides the pointer's moves. The rest keeps its place in the queue for later.
enum class Listen { nothing, mouse, everything };

/// Shows the screen if it changed, sleeps until there is input, a timer tick or the deadline, and delivers the
/// interrupts that are due. The input advances by one state at most, so a caller that looks between two waits sees
/// them all. True when it did advance.
bool wait(Duration deadline, Listen listen);

/// For long work: lets a frame and the interrupts through when one is due, and never sleeps.
void keep_alive(Listen listen);

/// Waits until the window shows what has been drawn, at the frame pace. Meanwhile only the pointer's moves come in.
void wait_until_shown();
/// Keeps keys and clicks back until the window shows what is drawn by the next wait, so that what they answer is seen
/// first. The pointer's moves still come in.
void hold_input_until_shown();

/// Whether a key is among the input that the waits have kept for later.
bool key_queued();

/// Drops every key typed so far, those that the desktop still holds included, and empties the keyboard buffer. The
/// rest of the input, and the keys typed afterwards, keep their order.
void drop_keys();

/// Drops every click made so far, a press with its release, those that the desktop still holds included. A button
/// still held is held from now on, so that its release can be waited for. The pointer's moves keep their order.
void drop_clicks();

/// Whether the window's close button was pressed since the last call.
bool take_close_request();

/// Forgets all input and hooks and resets the devices, as at power-on.
void reset_machine();

/// Ticks of the 18.2 Hz timer.
std::int64_t timer_ticks();

/// Has `hook` called at each timer tick; null removes it.
void set_timer_hook(void (*hook)());

} // namespace pc
