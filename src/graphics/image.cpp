/*
 * Packs an image's colour numbers into bit planes and unpacks them again. Both directions go
 * through for_each_bit(), so the layout is written down once and they cannot drift apart.
 * saved_header() likewise writes the header in one direction and checks it in the other.
 */
#include "graphics/image.h"

namespace graphics {
namespace {

constexpr int planes = 4;

std::string saved_header(int width, int height) {
    // Low byte first: a width of 640 is stored as 639, 0x27F, giving 0x7F and 0x02.
    return {static_cast<char>((width - 1) & 0xFF), static_cast<char>((width - 1) >> 8),
            static_cast<char>((height - 1) & 0xFF), static_cast<char>((height - 1) >> 8)};
}

/// Calls `visit(pixel index, colour bit, byte offset, byte bit)` for every bit of a saved image.
void for_each_bit(int width, int height, auto visit) {
    const auto plane_size = static_cast<std::size_t>((width + 7) / 8);
    std::size_t offset = saved_size(0, 0);
    for (int y = 0; y < height; ++y)
        for (int plane = planes - 1; plane >= 0; --plane, offset += plane_size)
            for (int x = 0; x < width; ++x)
                visit(static_cast<std::size_t>(y) * width + x, 1 << plane, offset + x / 8, 0x80 >> x % 8);
}

} // namespace

std::string to_saved_form(const Image& image) {
    std::string block = saved_header(image.width, image.height);
    // The new bytes are zero, which fills the reserved word and lets the visitor set bits only.
    block.resize(saved_size(image.width, image.height));
    for_each_bit(image.width, image.height, [&](std::size_t pixel, int colour_bit, std::size_t byte, int bit) {
        if (image.pixels[pixel] & colour_bit)
            block[byte] = static_cast<char>(block[byte] | bit);
    });
    return block;
}

std::optional<Image> from_saved_form(std::string_view block, int width, int height) {
    // The size is tested before any bit is read. Bytes beyond it and the reserved word are
    // ignored.
    if (width < 1 || height < 1 || block.size() < saved_size(width, height) ||
        !block.starts_with(saved_header(width, height)))
        return std::nullopt;
    Image image{width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height)};
    for_each_bit(width, height, [&](std::size_t pixel, int colour_bit, std::size_t byte, int bit) {
        if (block[byte] & bit)
            image.pixels[pixel] |= colour_bit;
    });
    return image;
}

} // namespace graphics
