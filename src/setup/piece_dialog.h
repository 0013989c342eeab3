#pragma once

#include "model/catalogue.h"

#include <functional>

inline namespace SETUPVDN {

/// Tells whether the catalogue already holds a reference.
using TestReference = std::function<bool(std::string_view reference)>;

/// Asks for the reference and the dimensions of a piece like `modele`, and shows it. Nothing unless the user accepts
/// it.
std::optional<TypeDonnee> Entrer_Donnees(const TypeDonnee& modele, const TestReference& existe);

} // namespace SETUPVDN
