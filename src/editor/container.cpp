/*
 * Joins header, make, marker and LZSS data into one string, and takes them apart again in the same
 * order.
 */
#include "editor/container.h"

#include "editor/lzss.h"
#include "platform/text.h"

inline namespace Compression {
namespace {

constexpr std::string_view FinDeFichier = "\r\n\x1A\xA0";

} // namespace

std::string Compresser(std::string_view entete, std::string_view marque, std::string_view texte) {
    return std::string(entete).append(_RC).append(marque).append(FinDeFichier).append(Coder_LZSS(texte));
}

std::optional<Conteneur> Decompresser(std::string_view fichier, std::string_view entete) {
    if (!fichier.starts_with(std::string(entete).append(_RC)))
        return std::nullopt;
    fichier.remove_prefix(entete.size() + _RC.size());
    // The make stops at the first '\r', which begins the marker. Without one, the rest is all
    // make, and the minimum below keeps remove_prefix in range.
    const std::string_view marque = fichier.substr(0, fichier.find('\r'));
    fichier.remove_prefix(std::min(fichier.size(), marque.size() + FinDeFichier.size()));
    return Conteneur{std::string(marque), Decoder_LZSS(fichier)};
}

} // namespace Compression
