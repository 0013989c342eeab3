#pragma once

#include "vdn/options.h"

inline namespace InitFin {

/// The whole program, from its command line to its exit status.
int Programme_VDN(const Arguments& arguments);

/// Returns with the window open and cleared, and an empty layout.
void Initialiser_Systeme(const Arguments& arguments);

/// The welcome and the command loop, until the user quits.
void Traitement_Session();

} // namespace InitFin
