#pragma once

#include "model/catalogue.h"

inline namespace SETUPVDN {

/// A catalogue while pieces are added to it.
struct TypeEdition {
    std::string fichier;
    std::string corps;
    std::string_view operation; ///< as the closing message names it
};

/// Lets the user add pieces until [ESC], then reports. `Catalogue` must hold what the body does.
///
/// The file is replaced by a complete one after every piece, so nothing accepted is lost however the program ends.
void Ajouter_References(TypeEdition edition);

} // namespace SETUPVDN
