#pragma once

#include "graphics/canvas.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// Reading the screen as a user would, from its pixels. Places are pixels of the whole screen.

/// The middle of the topmost place where a text of code page 437 stands in the 8 by 8 font, in any one colour.
std::optional<graphics::Pixel> find_text(const graphics::Canvas& canvas, std::string_view text);
std::optional<graphics::Pixel> find_picture(const graphics::Canvas& canvas, const graphics::Image& picture);

// The same for the program's own screen.
bool on_screen(std::string_view text);
graphics::Colour colour_at(graphics::Pixel pixel);
int count_pixels(graphics::Colour colour, graphics::Rect area);
graphics::Image picture_of(graphics::Rect area);
/// The band in which the layout is drawn, without its frame.
graphics::Rect work_area();

/// As a binary PPM file.
void save_screen(const std::filesystem::path& file);
/// Where the running test leaves a picture of its failure.
std::filesystem::path failure_picture(const std::string& extension);
