#pragma once

#include <string>

inline namespace HyperTxt {

/// Shows a topic of the help file, and lets the user wander from there until the window is closed.
void Aide_HyperTexte(std::string sujet);

} // namespace HyperTxt
