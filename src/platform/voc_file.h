#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace SBlaster {

constexpr std::string_view ExtVOC = ".VOC";

struct TypeSon {
    int frequence = 0; ///< samples a second
    std::string echantillons;
};

/// The sound in the bytes of a .VOC file. Nothing when there is not one sample.
std::optional<TypeSon> Analyser_VOC(std::string_view fichier);

/// The size of a file whose sound block, right behind the header as recorders place it, holds that many samples: the
/// header, the block's type, length, time constant and pack byte, the samples and the terminator.
std::size_t Taille_FichierVOC(std::size_t echantillons);

} // namespace SBlaster
