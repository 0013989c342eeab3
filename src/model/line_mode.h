#pragma once

#include "platform/screen.h"

#include <cstdint>
#include <string>

inline namespace Rails {

/// How a rail or a flexible track is drawn: a set of the bits below.
using ModeLigne = std::uint8_t;

constexpr ModeLigne Normal = 1;
constexpr ModeLigne Heurtoir = 2; ///< a buffer stop at the start of the element
constexpr ModeLigne Pont = 4;
constexpr ModeLigne Pointille = 8;
constexpr ModeLigne DoublePointille = 16;
constexpr ModeLigne CoupePointille = 32;

constexpr std::uint16_t LignePleine = 65535;
constexpr std::uint16_t LignePointillee = 43690;
constexpr std::uint16_t LigneDouble = 58596;
constexpr std::uint16_t LigneCoupee = 52428;

/// The pattern and the thickness of a line mode, on the screen and in every export.
constexpr Pen Mode_EpaisseurLigne(ModeLigne statut, Couleur couleur = Fond) {
    const std::uint16_t motif = statut & CoupePointille    ? LigneCoupee
                                : statut & DoublePointille ? LigneDouble
                                : statut & Pointille       ? LignePointillee
                                                           : LignePleine;
    return {couleur, motif, statut & Pont ? 3 : 1};
}

/// Solid, then each of the three patterns, then solid again.
ModeLigne Motif_Suivant(ModeLigne statut);

/// What new track inherits from a piece.
constexpr ModeLigne Mode_Herite(ModeLigne statut) {
    return static_cast<ModeLigne>((statut & ~Heurtoir) | Normal);
}

/// Whether track of this mode counts under a filter; the filter 0 lets everything through.
constexpr bool Passe_Filtre(ModeLigne statut, ModeLigne filtre) {
    return filtre == 0 || (statut & filtre) != 0;
}

struct TextesMode {
    std::string TexteMode;
    std::string TexteLargeur;
};

/// A line mode in words; with a `largeur`, behind labels of that width.
TextesMode ModeTrace_Info(ModeLigne statut, int largeur = 0);

} // namespace Rails
