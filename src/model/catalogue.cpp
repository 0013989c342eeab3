/*
 * Reads a catalogue from text and looks up its pieces. The header, make and unit come first, then
 * for each piece a reference, a line with its count, status and class, and one line per element.
 * One reader goes through the whole text and carries the error state, so the function for a single
 * piece returns no status of its own.
 */
#include "model/catalogue.h"

#include "pc/disk.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "platform/text_reader.h"

#include <algorithm>

inline namespace MemRails {
namespace {

TypeDonnee Lire_Donnee(LecteurTexte& lecteur, std::string_view reference) {
    TypeDonnee donnee{std::string(Champ(reference, MaxNomRef))};
    // A reference that its cut empties would be written as the empty line that the reader skips.
    lecteur.Exiger(!donnee.Reference.empty());
    const std::size_t nbreElement = lecteur.Octet();
    donnee.Statut = lecteur.Octet();
    donnee.Classe = TypeClasse{lecteur.Octet()};
    lecteur.Fin_Ligne();
    // The count must suit the class, since code that uses a piece goes by its class. The check
    // also bounds the loop below: `Suite` does not test its capacity when a value is added.
    lecteur.Exiger(nbreElement > 0 && nbreElement == Nombre_Elements(donnee.Classe));
    while (!lecteur.Erreur() && donnee.Element.size() < nbreElement) {
        // Braces evaluate from left to right, so the length or radius is read before the angle.
        const ElementDonnee element{lecteur.Reel(), lecteur.Reel()};
        lecteur.Fin_Ligne();
        donnee.Element.push_back(element);
    }
    return donnee;
}

} // namespace

std::string Marque_Ligne(std::string_view ligne) {
    // Without a CR, `find` gives the largest size and the limit alone applies. "AB", CR, "CD"
    // gives "AB".
    return std::string(ligne.substr(0, std::min(ligne.find('\r'), std::size_t{MaxChaine})));
}

// The pointer leads into the vector of `Catalogue`, so it must not be kept once that is replaced
// or grows.
const TypeDonnee* Chercher(std::string_view reference) {
    const auto donnee = std::ranges::find(Catalogue.ListeMemRails, reference, &TypeDonnee::Reference);
    return donnee == Catalogue.ListeMemRails.end() ? nullptr : &*donnee;
}

std::string Texte_Longueur(double longueur) {
    return ReelStr(longueur, 2) + Catalogue.UniteMesure;
}

std::optional<TypeCatalogue> Analyser_Catalogue(std::string_view texte) {
    LecteurTexte lecteur(texte, MaxGrandeur);
    lecteur.Exiger(lecteur.Ligne() == EnteteFichierDAT);
    TypeCatalogue catalogue{Marque_Ligne(lecteur.Ligne()), StrTab(lecteur.Ligne(MaxUnite), MaxUnite)};
    while (!lecteur.Fini()) {
        const std::string_view ligne = lecteur.Ligne();
        // Only the end line yields a catalogue. A text cut short runs out of lines and gives
        // nothing, even if each piece before the cut was whole.
        if (ligne == FinFichierDAT)
            return catalogue;
        if (!ligne.empty())
            catalogue.ListeMemRails.push_back(Lire_Donnee(lecteur, ligne));
    }
    return std::nullopt;
}

std::optional<TypeCatalogue> Chargement_Rails_Cfg(std::string_view nomFichier) {
    return Analyser_Catalogue(pc::disk::read_file(nomFichier, TailleMaxDAT).value_or(""));
}

} // namespace MemRails
