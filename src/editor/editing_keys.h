#pragma once

#include "platform/keys.h"

inline namespace Touches {

constexpr Touche ToucheUndo = _BackSp;
constexpr Touche ToucheModeLigne = _Entree;
constexpr Touche ToucheCentrage = 'C';
constexpr Touche ToucheDetruire = _AltX;
constexpr Touche ToucheAide = _F1;
constexpr Touche ToucheSauvegarder = _F2;
constexpr Touche ToucheRafraichir = _F3;
constexpr Touche ToucheCadrageManuel = _F4;
constexpr Touche ToucheCadrageRail = _F5;
constexpr Touche ToucheCadrageEchelle = _F6;
constexpr Touche ToucheReference = _F7;
constexpr Touche ToucheComparer = _F8;
constexpr Touche ToucheQuadrillage = _F9;
constexpr Touche ToucheEchellePlus = _F10;
constexpr Touche ToucheMemoire = _AltF1;
constexpr Touche ToucheSauvegardeRapide = _AltF2;
constexpr Touche ToucheCadrageEchelleFeedbacks = _AltF6;
constexpr Touche TouchePasQuadrillage = _AltF9;
constexpr Touche ToucheEchelleMoins = _AltF10;

/// The keys that the menus share; with `touchesPose`, those that lay track too. Any other key does nothing.
/// True when the layout was redrawn, which wipes out what the caller had drawn over it.
bool Traitement_Touche(Touche touche, bool touchesPose = false);

} // namespace Touches
