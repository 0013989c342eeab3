#pragma once

inline namespace IcoOutils {

void Traitement_Outils(char& Id);

/// Asks, then discards the layout.
void Nouveau_Reseau();

} // namespace IcoOutils
