#pragma once

#include "graphics/canvas.h"
#include "host/clock.h"
#include "host/window.h"

#include <array>
#include <cstdint>
#include <string>

namespace pc::video {

constexpr host::Duration frame_period{16'667};

/// The video memory. What is drawn on it becomes visible at the next `pc::wait`, never half-way.
inline graphics::Canvas screen;

/// False when there is no display.
bool open(const std::string& title, host::ScreenSize size);
/// Closes the window. The video memory stays, and can still be drawn on.
void close();
bool is_open();

const graphics::Palette& palette();
void set_palette(const graphics::Palette& palette);

/// A 16 by 16 picture laid over each frame on its way to the window; it is never in the video memory.
/// One word is one row, the leftmost pixel in the highest bit.
struct Sprite {
    std::array<std::uint16_t, 16> keep{};  ///< a clear bit paints colour 0
    std::array<std::uint16_t, 16> paint{}; ///< a set bit paints colour 15
    graphics::Pixel hot_spot;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

/// Null for none.
void set_sprite(const Sprite* sprite, graphics::Pixel position);

/// Shows the frame if it changed and the last one is old enough. Returns when to call again.
host::Duration refresh();

/// When the frame that shows what is drawn now may go out: `never` once it has, or without a window.
host::Duration drawing_due();

} // namespace pc::video
