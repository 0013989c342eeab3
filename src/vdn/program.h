#pragma once

#include <string>
#include <vector>

inline namespace InitFin {

using Arguments = std::vector<std::string>;

/// The whole program, from its command line to its exit status.
int Programme_VDN(const Arguments& arguments);

/// Returns with the window open and cleared, and an empty layout.
void Initialiser_Systeme(const Arguments& arguments);

/// The welcome and the command loop, until the user quits.
void Traitement_Session();

} // namespace InitFin
