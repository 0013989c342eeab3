#pragma once

#include "platform/wait.h"

// While trains run, Esc and Alt+E are never thrown away: they end whatever is waited for, and stay in the keyboard
// until the run loop acts on them.

inline namespace IcoDCC2 {

/// The next key is one of the two.
bool Urgence_EnTete();

/// Empties the keyboard as far as one of the two, and tells whether there is one.
bool Urgence_Demandee();

/// False when it was one of the two that ended the wait. Other keys are dropped.
bool Attendre_SaufUrgence(const Condition& condition);
bool Attendre_Relache_SaufUrgence();

/// Whether a series of commands must end here, for an emergency or a failure of the line. Never sleeps.
bool Commandes_Interrompues();

} // namespace IcoDCC2
