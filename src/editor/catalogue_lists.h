#pragma once

#include "platform/guard.h"

#include <string_view>

inline namespace IcoTraceur {

/// Offers the catalogue's straights, curves or switches, by the first letter of their references.
void Choisir_Reference(char genre);

/// Offers the references that were current before.
void Choisir_DerniereReference();

/// Shows the whole catalogue.
void Afficher_FichierDAT();

/// The window of a list of references, with the name of their make at the top.
Garde Ouvrir_FenetreMarque(std::string_view titre);

} // namespace IcoTraceur
