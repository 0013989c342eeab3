/*
 * Two commands that ask for a DAT file, then let pieces be added to it.
 */
#pragma once

inline namespace SETUPVDN {

void Creer_FichierDAT();
void Ajouter_FichierDAT();

} // namespace SETUPVDN
