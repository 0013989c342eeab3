#pragma once

#include "model/rail.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace MemRails {

constexpr std::string_view ExtDAT = ".DAT";
constexpr std::string_view EnteteFichierDAT = "[FICHIER DE DONNEES POUR VELDORAN v3.0]";
constexpr std::string_view FinFichierDAT = "[FIN DE FICHIER DE DONNEES]";
constexpr int MaxUnite = 2;
/// A make has some hundreds of pieces, of at most some two hundred bytes each: room for three hundred thousand.
constexpr std::size_t TailleMaxDAT = std::size_t{64} << 20;

// The first letter of a reference sorts it among the straights, the curves or the switches.
constexpr char DroitChr = 'S';
constexpr char CourbeChr = 'C';
constexpr char AiguillageChr = 'W';

struct ElementDonnee {
    double LongueurRayon = 0;
    /// Degrees; 0 for a straight. In a crossing or a double junction, the angle between the two straights.
    double Angle = 0;
};

/// A piece of track as its maker sells it. It has as many elements as its kind demands.
struct TypeDonnee {
    std::string Reference;
    ModeLigne Statut = Normal;
    TypeClasse Classe = TypeClasse::Droit;
    Suite<ElementDonnee, NbreElementMax> Element;
};

struct TypeCatalogue {
    std::string NomMarqueDAT;
    std::string UniteMesure = "cm";
    std::vector<TypeDonnee> ListeMemRails; ///< in the order of the file
};

inline TypeCatalogue Catalogue;

/// The make that a catalogue's second line names. A layout file holds it on a line that its reader ends at the first
/// CR, so the make ends there too.
std::string Marque_Ligne(std::string_view ligne);

/// The first entry of that reference, or null.
const TypeDonnee* Chercher(std::string_view reference);

/// A length with two decimals and its unit.
std::string Texte_Longueur(double longueur);

/// Nothing when the text is not a whole, sound catalogue.
std::optional<TypeCatalogue> Analyser_Catalogue(std::string_view texte);
/// Nothing, as for a file that cannot be read, when it holds more than `TailleMaxDAT` bytes.
std::optional<TypeCatalogue> Chargement_Rails_Cfg(std::string_view nomFichier);

} // namespace MemRails
