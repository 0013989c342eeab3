#pragma once

#include "host/input.h"

// What the window and the input of the desktop host share.

namespace host {

/// Marks a stretch of calls into the window system, and tells whether they can be made.
///
/// When the display goes away, its client library calls exit() from inside one of them. The exit procedures then find
/// the mark still set, and must not call in again.
class DisplayAccess {
public:
    DisplayAccess();
    DisplayAccess(const DisplayAccess&) = delete;
    ~DisplayAccess();

    explicit operator bool() const { return granted_; }

private:
    bool granted_;
};

/// The pixel of the frame under a point of the window, or the nearest one.
PointerMoved frame_position(int window_x, int window_y);

/// Paints the last frame again, after the window was resized or uncovered.
void repaint_window();

} // namespace host
