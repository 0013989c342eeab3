#pragma once

#include <array>
#include <cstdint>

namespace graphics {

/// A colour number. Only its low four bits ever reach a raster.
using Colour = std::uint8_t;
constexpr int colour_count = 16;

/// Red, green and blue levels, each 0 to 63.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

using Palette = std::array<Rgb, colour_count>;

} // namespace graphics
