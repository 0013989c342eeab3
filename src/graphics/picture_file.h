#pragma once

#include "graphics/geometry.h"

#include <array>
#include <cstddef>

// A picture file: some unused bytes, the palette as 16 triplets, then each block in the saved form of an image.

namespace graphics::picture_file {

constexpr std::size_t unused_size = 30;

/// A top band, two halves and a bottom band. A screen of 350 rows shows only the halves.
constexpr std::array<Rect, 4> blocks{{{0, 0, 639, 64}, {0, 65, 319, 414}, {320, 65, 639, 414}, {0, 415, 639, 479}}};

} // namespace graphics::picture_file
