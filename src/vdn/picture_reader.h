#pragma once

#include "platform/screen.h"

#include <optional>
#include <string_view>
#include <vector>

inline namespace InitFin {

constexpr std::string_view ExtFND = ".FND";
/// The picture takes 153,702 bytes. Room is left for whatever a painting program puts after it, which is not looked at.
constexpr std::size_t TailleMaxFND = std::size_t{1} << 20;

struct BlocImage {
    Pixel coin; ///< from the top-left corner of what is shown
    graphics::Image image;
};

struct TypeImage {
    TypePalette palette;
    std::vector<BlocImage> blocs;
};

/// The picture in the bytes of a .FND file, with or without its top and bottom bands. Nothing when it is damaged.
std::optional<TypeImage> Analyser_Image(std::string_view fichier, bool avecBandes);

} // namespace InitFin
