#pragma once

#include "graphics/palette.h"

inline namespace GraphBis {

using Couleur = graphics::Colour;

/// What every clear and erase paints.
constexpr Couleur Fond = 0;
constexpr Couleur Noir = 1;
constexpr Couleur GrisSombre = 2;
constexpr Couleur GrisClair = 3;
constexpr Couleur Blanc = 4;
constexpr Couleur VertClair = 5;
constexpr Couleur Vert = 6;
constexpr Couleur VertSombre = 7;
constexpr Couleur Bleu = 8;
constexpr Couleur BleuPastel = 9;
constexpr Couleur BleuClair = 10;
constexpr Couleur Violet = 11;
constexpr Couleur Brun = 12;
constexpr Couleur Rouge = 13;
constexpr Couleur Jaune = 14;

/// The fill and the ink of a window, a button or a line of text.
struct Teintes {
    Couleur fond = Blanc;
    Couleur encre = Bleu;

    constexpr Teintes Inverses() const { return {encre, fond}; }
};

} // namespace GraphBis
