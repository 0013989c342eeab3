#pragma once

#include <optional>
#include <string>
#include <string_view>

// What layout and digital-data files are wrapped in: two plain lines, a marker, and the coded text.

inline namespace Compression {

struct Conteneur {
    std::string marque; ///< the second line: the make of the catalogue that the text was written with
    std::string texte;
};

std::string Compresser(std::string_view entete, std::string_view marque, std::string_view texte);

/// Nothing when the file's first line is not `entete`.
std::optional<Conteneur> Decompresser(std::string_view fichier, std::string_view entete);

} // namespace Compression
