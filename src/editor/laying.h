#pragma once

#include "platform/plane.h"

// Laying the current reference, and the commands on the current rail. A command that is refused says why.

inline namespace Traceur {

/// At the connection point.
void Tracer_et_Memoriser_RailCourant();
/// At the end of the flexible track under the mouse.
void Tracer_et_Memoriser_RailFlex();
/// At a new starting point.
void Tracer_et_Memoriser_Rail();

/// When `seuil` rails end at the point already, asks whether to go on. True to give up.
bool NoeudRail_Occupe(Point p, int seuil);

/// Whether there is a current rail; the user is told if not.
bool Exiger_RailCourant();

void Changer_Direction_AiguillageCourant();
void Changer_Direction_RailCourant();
/// Deletes the current rail, once the user agrees to what goes with it.
void Detruire_RailCourant();
/// Deletes the current rail, which is on the screen, with no question.
void Supprimer_RailCourant();

} // namespace Traceur
