#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace host {

struct ScreenSize {
    int width = 0;
    int height = 0;
    int shown_height = 0; ///< what the height looks like beside the width: more than `height` for tall pixels
};

/// 0xRRGGBB for each pixel value.
using Colours = std::array<std::uint32_t, 16>;

/// Opens the program's one window. False when there is no display.
bool open_window(const std::string& title, ScreenSize size);
void close_window();

/// Shows a frame of the size given to `open_window`, one byte of 0 to 15 per pixel. It is visible on return.
void show_frame(std::span<const std::uint8_t> pixels, const Colours& colours);

/// Whether the desktop's pointer lies over the window.
bool pointer_over_window();

/// Puts the desktop's pointer on a pixel of the frame. False when the pointer is elsewhere or the desktop refuses.
bool move_pointer(int x, int y);

} // namespace host
