#pragma once

inline namespace Rapport {

/// Shows what the layout is made of, and offers to print it.
void Afficher_InfoReseau();

} // namespace Rapport
