#pragma once

#include "platform/guard.h"

// The cab windows that lie on the plan during a run. Each keeps the screen under it.

inline namespace DCCLocos {

/// Lets the user put a new cab down.
void Creer_FenetreLoco(bool enMarche);

/// Draws them over themselves.
void Tracer_FenetresLoco();
/// Draws them on a plan that was cleared and redrawn.
void Poser_FenetresLoco();
/// Takes them off the screen for this scope, in which the plan may be drawn on.
Garde Soulever_FenetresLoco();

/// Whether `Click` lies in a cab.
bool Click_SurFenetreLoco();
/// Serves a press, if it is in a cab, and tells whether it was.
bool Cliquer_FenetresLoco(bool enMarche);

/// Leaves the screen as it is.
void Detruire_FenetresLoco();

} // namespace DCCLocos
