#pragma once

#include "platform/plane.h"

// The commands that change the view. Each redraws the layout; those that may decline tell whether they did.

inline namespace Touches {

/// Scale steps of a zoom key.
constexpr int GrandPasEchelle = 5;

void Changer_Echelle(int pas);
/// By a third of the work area along each axis, times -1, 0 or 1.
void Deplacer_Vue(Point sens);
/// Brings the point under the mouse to the centre.
bool Translation_Souris();
/// Brings the connection point to the centre.
bool Cadrage_Rail();
/// Fits the whole layout.
void Cadrage_Echelle(bool avecFeedbacks);
/// Fits a rectangle drawn with the mouse.
bool Cadrage_Manuel();

void Basculer_Quadrillage();
/// Asks for the step of the grid, if that is shown.
bool Nouveau_Quadrillage();

/// Draws the whole screen afresh.
void Rafraichir_Ecran();

} // namespace Touches
