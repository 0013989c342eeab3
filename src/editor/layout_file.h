#pragma once

#include "editor/file_access.h"

inline namespace IcoDisk {

constexpr GenreFichier FichierLYO{.extension = ".LYO",
                                  .entete = "[FICHIER DE SAUVEGARDE POUR VELDORAN v3.0]",
                                  .titre = "SAVE LAYOUT AS ...",
                                  .nom = "layout",
                                  .sauve = "Layout",
                                  // Packed, a piece takes some fifty bytes: room for five million of them.
                                  .tailleMax = std::size_t{256} << 20};

/// Without the dialog: under `FichierCourant`, if there is one.
void Sauvegarder_Reseau(bool avecDialogue);

/// Loads a layout in place of the present one or into it. A load that fails changes nothing.
void Charger_Reseau();

} // namespace IcoDisk
