#pragma once

#include "model/catalogue.h"

inline namespace Traceur {

/// A piece laid from a point. An `orientation` of -1 makes a single curve turn the other way.
TypeRail Construire_Rail(const TypeDonnee& donnee, Extremite depart, int orientation = 1);

/// In how many ways a piece of this kind can be put in at one point.
int Nombre_Variantes(TypeClasse classe);

/// A rail fresh from `Construire_Rail`, put in by another of its ends. Variant 0 is the rail itself.
TypeRail Variante_Rail(const TypeRail& construit, int variante);

} // namespace Traceur
