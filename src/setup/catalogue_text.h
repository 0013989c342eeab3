#pragma once

#include "model/catalogue.h"

// A catalogue is put together as a body, which is its text up to the end line.

inline namespace SETUPVDN {

/// The body of a catalogue without records.
std::string Corps_Nouveau(std::string_view marque, std::string_view unite);

/// The body of a file, which may lack its end line. Nothing when its header is not that of this version.
std::optional<std::string> Corps_Existant(std::string_view fichier);

/// Whether the file's number form, whose exponent has two digits, can hold this value.
bool Valeur_Inscriptible(double valeur);

/// What a piece adds to a body.
std::string Texte_Donnee(const TypeDonnee& donnee);

/// The whole file.
std::string Texte_Catalogue(std::string_view corps);

} // namespace SETUPVDN
