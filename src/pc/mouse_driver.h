#pragma once

#include "graphics/geometry.h"
#include "pc/video.h"

// The mouse driver. Positions are pixels of the whole screen.

namespace pc::mouse {

struct State {
    graphics::Pixel position;
    int buttons = 0; ///< 1 left, 2 right, 4 middle
};

/// Function 0: hides the cursor and centres it in a range of the whole screen. False when there is no screen.
bool reset();
/// Functions 1 and 2.
void show_cursor(bool shown);
/// Function 3.
State read();
/// Function 4. The position is kept inside the range.
void set_position(graphics::Pixel position);
/// Functions 7 and 8.
void set_range(graphics::Rect range);
/// Function 9.
void set_cursor(const video::Sprite& shape);

// The machine's side.
void receive_move(graphics::Pixel pointer);
void receive_entry();
void receive_buttons(int held);

} // namespace pc::mouse
