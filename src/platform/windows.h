#pragma once

#include "platform/guard.h"
#include "platform/screen.h"

#include <string_view>

inline namespace GraphBis {

constexpr int LargeurCaractere = 8;
constexpr int HauteurLigne = 10;

/// A place on the text grid of the current view port.
struct Cellule {
    int ligne = 0;
    int colonne = 0;

    constexpr Pixel Coin() const { return {LargeurCaractere * colonne, HauteurLigne * ligne}; }
};

struct Dimensions {
    int largeur = 0;
    int hauteur = 0;
};

// A window stays open as long as its guard lives, then the screen under it comes back. Meanwhile its client area is
// the view port. It opens in `TempsApparition` steps, shown in ten frames at most; keys and clicks that come meanwhile
// wait until it is seen.
Garde Ouvrir_Fenetre(std::string_view titre, Rect cadre, Teintes teintes = {});
Garde Ouvrir_Fenetre_Centree(std::string_view titre, Dimensions dimensions, Teintes teintes = {});
/// The largest window that `Ouvrir_Fenetre_Centree` opens whole, with its shadow, on the present screen.
Dimensions Dimensions_Maximales();

void Effacer_Fenetre_Courante();
/// Makes the top window's client area the view port, or the whole screen when no window is open.
void Ecran_Fenetre_Courante();

// These three write in the top window's ink; in the colour of the frames when no window is open.
void Ecrire_Texte(std::string_view texte, Cellule cellule);
void Ecrire_TexteCentre(std::string_view texte, int ligne);
void Ecrire_TexteSouligne(std::string_view texte, Cellule cellule);

/// Writes on a bar that reaches `marge` pixels beyond the text.
void Ecrire_TexteCouleur(std::string_view texte, Cellule cellule, Teintes teintes, int marge = 1);

} // namespace GraphBis
