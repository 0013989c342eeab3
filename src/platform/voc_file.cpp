#include "platform/voc_file.h"

#include "platform/plane.h"

#include <cstdint>

inline namespace SBlaster {
namespace {

constexpr std::size_t TailleEntete = 26;
constexpr char BlocSon = 1;
constexpr char NonCompresse = 0;
constexpr char Terminateur = 0;

// Places in a sound block, after its type. Its length counts from the time constant on.
constexpr std::size_t PlaceConstante = 4;
constexpr std::size_t PlaceCompression = 5;
constexpr std::size_t PlaceEchantillons = 6;

} // namespace

std::optional<TypeSon> Analyser_VOC(std::string_view fichier) {
    const std::size_t debut = fichier.find(BlocSon, TailleEntete);
    if (debut == std::string_view::npos || fichier.size() - debut <= PlaceCompression)
        return std::nullopt;
    const std::string_view bloc = fichier.substr(debut);
    const auto octet = [&](std::size_t place) -> int { return static_cast<std::uint8_t>(bloc[place]); };

    // Played as samples, the pack byte and the terminator would be two loud clicks. A block whose length cannot be
    // trusted is played to the end of the file.
    const std::size_t fin = PlaceConstante + (octet(1) | octet(2) << 8 | octet(3) << 16);
    const bool bienForme = bloc[PlaceCompression] == NonCompresse && fin >= PlaceEchantillons &&
                           (fin == bloc.size() || (fin < bloc.size() && bloc[fin] == Terminateur));
    const auto echantillons =
        bienForme ? bloc.substr(PlaceEchantillons, fin - PlaceEchantillons) : bloc.substr(PlaceCompression);
    if (echantillons.empty())
        return std::nullopt;
    return TypeSon{Arrondi(1e6 / (256 - octet(PlaceConstante))), std::string(echantillons)};
}

std::size_t Taille_FichierVOC(std::size_t echantillons) {
    return TailleEntete + PlaceEchantillons + echantillons + sizeof Terminateur;
}

} // namespace SBlaster
