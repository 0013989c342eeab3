#pragma once

#include "graphics/geometry.h"
#include "graphics/palette.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace graphics {

/// A picture off the screen: one colour number per pixel, row after row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Colour at(Pixel p) const { return pixels[static_cast<std::size_t>(p.y) * width + p.x]; }

    friend bool operator==(const Image&, const Image&) = default;
};

// The saved form of an image, as icon and picture files hold it: three little-endian words (width - 1, height - 1,
// reserved), then each row as four bit planes of (width + 7) / 8 bytes, the plane of the colour's highest bit first,
// the leftmost pixel in a byte's highest bit.

constexpr std::size_t saved_size(int width, int height) {
    return 6 + 4 * static_cast<std::size_t>((width + 7) / 8) * static_cast<std::size_t>(height);
}

std::string to_saved_form(const Image& image);

/// Nothing when the block is cut short or its header does not give the expected size.
std::optional<Image> from_saved_form(std::string_view block, int width, int height);

} // namespace graphics
