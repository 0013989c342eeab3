#pragma once

#include "model/catalogue.h"

// The one form in which catalogues are written, by SETUPVDN and by the build. A catalogue is put together as a body,
// which is its text up to the end line.

inline namespace MemRails {

/// The body of a catalogue without records.
std::string Corps_Nouveau(std::string_view marque, std::string_view unite);

/// An existing catalogue, taken over line for line: its pieces are not read.
struct TypeCopie {
    TypeCatalogue entete; ///< its make and unit, without pieces
    std::string corps;
    std::vector<std::string> lignes; ///< those after the unit, up to the end line
};

/// Nothing when the header of the file is not that of this version. A file without an end line is taken whole.
std::optional<TypeCopie> Copier_Catalogue(std::string_view fichier);

/// Whether the file's number form, whose exponent has two digits, can hold this value.
bool Valeur_Inscriptible(double valeur);

/// What a piece adds to a body.
std::string Texte_Donnee(const TypeDonnee& donnee);

/// The whole file.
std::string Texte_Catalogue(std::string_view corps);
std::string Texte_Catalogue(const TypeCatalogue& catalogue);

} // namespace MemRails
