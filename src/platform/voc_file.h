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

} // namespace SBlaster
