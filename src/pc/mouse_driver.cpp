#include "pc/mouse_driver.h"

#include "host/window.h"

#include <algorithm>
#include <utility>

namespace pc::mouse {
namespace {

using graphics::Pixel;

struct Driver {
    State state;
    graphics::Rect range;
    video::Sprite shape;
    bool shown = false;

    // Where the desktop refuses to move its pointer, the mouse goes on at a distance from it.
    Pixel pointer;
    Pixel distance;
    std::optional<Pixel> refused_move;
    /// The pointer lay over the window at the reset, and has not told where yet.
    bool pointer_awaited = false;
} driver;

void update_cursor() {
    video::set_sprite(driver.shown ? &driver.shape : nullptr, driver.state.position);
}

void move_to(Pixel position) {
    const graphics::Rect& range = driver.range;
    driver.state.position = {std::clamp(position.x, range.left, range.right),
                             std::clamp(position.y, range.top, range.bottom)};
    update_cursor();
}

} // namespace

bool reset() {
    if (!video::is_open())
        return false;
    driver = {.range = video::screen.bounds(), .pointer_awaited = host::pointer_over_window()};
    driver.pointer = driver.range.centre();
    move_to(driver.pointer);
    return true;
}

void show_cursor(bool shown) {
    driver.shown = shown;
    update_cursor();
}

State read() {
    return driver.state;
}

void set_position(Pixel position) {
    move_to(position);
    const Pixel target = driver.state.position;
    driver.refused_move.reset();
    if (target == driver.pointer || host::move_pointer(target.x, target.y))
        driver.pointer = target;
    else
        driver.refused_move = target;
    driver.distance = target - driver.pointer;
}

void set_range(graphics::Rect range) {
    driver.range = range;
    move_to(driver.state.position);
}

void set_cursor(const video::Sprite& shape) {
    driver.shape = shape;
    update_cursor();
}

void receive_move(Pixel pointer) {
    if (std::exchange(driver.pointer_awaited, false)) {
        // The window opened under the pointer: the mouse stays where it was put, and the pointer is brought there if
        // the desktop lets it.
        driver.pointer = pointer;
        return set_position(driver.state.position);
    }
    // Some desktops do move the pointer, only later. And at the window's edge the two must meet again, or part of the
    // screen would be out of reach.
    if (pointer == driver.refused_move || !video::screen.bounds().inset(1).contains(pointer))
        driver.distance = {};
    driver.refused_move.reset();
    driver.pointer = pointer;
    move_to(pointer + driver.distance);
}

void receive_entry() {
    // A pointer that comes in takes the mouse where it enters.
    driver.distance = {};
}

void receive_buttons(int held) {
    driver.state.buttons = held;
}

} // namespace pc::mouse
