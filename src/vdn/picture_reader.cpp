/*
 * Splits the bytes of a picture into a palette and image blocks placed by their corners. One
 * position moves forward through the unused start, the palette and the blocks, so each part must
 * be read in file order. A block that cannot be decoded rejects the whole picture.
 */
#include "vdn/picture_reader.h"

#include "graphics/picture_file.h"

inline namespace InitFin {

std::optional<TypeImage> Analyser_Image(std::string_view fichier, bool avecBandes) {
    using namespace graphics::picture_file;
    // Covers the palette reads below, which do no test of their own.
    if (fichier.size() < unused_size + 3 * graphics::colour_count)
        return std::nullopt;
    std::size_t place = unused_size;
    const auto niveau = [&] { return static_cast<std::uint8_t>(fichier[place++]); };
    TypeImage image;
    // Braces evaluate their items from left to right, so the three levels are taken in file order.
    for (graphics::Rgb& couleur : image.palette)
        couleur = {niveau(), niveau(), niveau()};

    // Without bands the last block is not read at all. The first still has to be decoded and
    // passed over to reach the second, but it is not kept, and the others move up by its height.
    const Pixel origine{0, avecBandes ? 0 : blocks.front().height()};
    for (const Rect cadre : std::span(blocks).first(blocks.size() - (avecBandes ? 0 : 1))) {
        auto bloc = graphics::from_saved_form(fichier.substr(place), cadre.width(), cadre.height());
        if (!bloc)
            return std::nullopt;
        place += graphics::saved_size(cadre.width(), cadre.height());
        if (cadre.top >= origine.y)
            image.blocs.push_back({cadre.top_left() - origine, std::move(*bloc)});
    }
    return image;
}

} // namespace InitFin
