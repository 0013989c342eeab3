#pragma once

#include "editor/file_access.h"

// The digital-data file: a layout together with its electros, locomotives and contacts.

inline namespace DCCDisk {

constexpr GenreFichier FichierDCC{.extension = ".DCC",
                                  .entete = "[FICHIER DE SAUVEGARDE POUR VELDORAN DIGITAL v3.0]",
                                  .titre = "SAVE DCC-LAYOUT AS ...",
                                  .nom = "DCC-layout",
                                  .sauve = "DCC-layout",
                                  // With its electro, a piece takes some ninety bytes packed: room for five million.
                                  .tailleMax = std::size_t{512} << 20};

/// The full path of the one last loaded or saved; empty when there is none.
inline std::string FichierDCCCourant;

void Sauvegarder_DCCReseau();

/// Loads one in place of the layout. A load that fails changes nothing.
void Charger_DCCReseau();

} // namespace DCCDisk
