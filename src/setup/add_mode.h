#pragma once

#include "model/catalogue.h"

inline namespace SETUPVDN {

/// A catalogue while pieces are added to it.
struct TypeEdition {
    std::string fichier;
    std::string corps;
    std::string_view operation;      ///< as the closing message names it
    std::vector<std::string> lignes; ///< that the body held before; those that may name a piece are listed
};

/// Lets the user add pieces until [ESC], then reports. `Catalogue` must hold the make and the unit of the body.
///
/// The file is replaced by a complete one after every piece, so nothing accepted is lost however the program ends.
void Ajouter_References(TypeEdition edition);

} // namespace SETUPVDN
