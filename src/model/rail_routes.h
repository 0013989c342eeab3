#pragma once

#include "model/rail.h"

inline namespace Rails {

/// An element as part of a route. The joint between two elements of one route has no tick.
struct Troncon {
    const TypeElement* element = nullptr;
    bool actif = false;
    bool tickDebut = true;
    bool tickFin = true;
};

/// A rail's elements route by route, each route in the sense of travel: the one account that the screen and the
/// exports share.
Suite<Troncon, NbreElementMax> Troncons_Rail(const TypeRail& rail);

/// The exit of the active route, where the next piece is laid.
Extremite Sortie_Rail(const TypeRail& rail);

/// Whether a piece of this kind has such a route code. Any will do for a single element.
bool Route_Valide(TypeClasse classe, int route);

/// Makes the next route of a switch the active one.
void Route_Suivante(TypeRail& rail);

/// Makes a route the active one. Its code may date from before the rail was turned round.
void Prendre_Route(TypeRail& rail, std::uint8_t route);

/// Turns the sense of travel round. Nothing moves.
void Retourner_Rail(TypeRail& rail);

} // namespace Rails
