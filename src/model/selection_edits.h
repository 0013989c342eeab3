#pragma once

#include "model/selection.h"

#include <optional>

// What the selection mode does to the selected objects. Nothing here draws.

inline namespace Selection {

/// Selects what lies in a box, and nothing else.
void Selectionner_Secteur(const Boite& secteur);

/// Adds a shifted copy of each selected object; the copies are then the selection.
void Copier_Selection(Point decalage);

/// Moves the selection so that one of its ends meets another end, face to face.
void Lier_Selection(Extremite prise, Extremite cible);

void Supprimer_ObjetsSelectionnes();

Boite Rectangle_Selection();
double Longueur_Selection();

/// What new track would inherit from the track selected last; nothing when none is selected.
std::optional<ModeLigne> Mode_Selection();
/// Gives all selected track one mode. Buffer stops stay.
void Uniformiser_ModeTrace(ModeLigne mode);

} // namespace Selection
