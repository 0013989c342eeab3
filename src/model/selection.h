#pragma once

#include "model/objects.h"

#include <list>
#include <memory_resource>

inline namespace Selection {

/// An object of the layout. Deleting it takes it out of the selection.
using TypeSelection = TypeObjetPtr;

/// The most recently selected first.
const std::pmr::list<TypeSelection>& ListeSelections();

inline bool Selection_Vide() {
    return ListeSelections().empty();
}

void Inserer(TypeSelection objet);
bool Chercher(TypeSelection objet);
/// The object need not be selected.
void Supprimer_Selection(TypeSelection objet);
/// Selects nothing; the objects stay.
void Detruire_Selections();

void Tracer_Selections(Aspect aspect);
void Tourner_Selections(Point centre, double angle);
void Translater_Selections(Point vecteur);

} // namespace Selection
