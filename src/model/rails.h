#pragma once

#include "model/rail.h"

inline namespace Rails {

/// Rails come and go through the functions below, which keep everything that points at them in step.
inline TypeListe<TypeRail> ListeRails;

/// A turnout or an uncoupler gets its electro, without an address.
TypeRail& Inserer(TypeRail rail);

/// The rail whose pick point is nearest to `p`, if within reach. The oldest wins a tie.
TypeRail* Chercher(Point p);

/// Its electro goes with it, and it is no longer selected or current.
void Supprimer_Rail(TypeRail& rail);

inline bool Rails_Vide() {
    return ListeRails.empty();
}

/// How many rails end at a point.
int Nombre_Liaisons(Point p);

} // namespace Rails
