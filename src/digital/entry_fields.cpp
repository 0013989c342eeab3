/*
 * Builds the windows, entry lines and tables that the digital editors share. Both entry functions
 * lay out their line through one helper, so that prompt and answer fill the same width, and both
 * hand back an empty optional that the caller must test before going on.
 */
#include "digital/entry_fields.h"

#include "model/locos.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "platform/text_reader.h"

inline namespace IcoDCC1 {
namespace {

/// In characters, for a prompt and its answer together.
constexpr int LargeurChamp = 31;
constexpr int MaxChiffres = 4;

// The answer gets what the prompt leaves: 12 characters of prompt leave 19 of the 31. The " :" is
// not counted.
Saisie Champ_Saisie(int ligne, const std::string& invite, int maximum, const std::string& propose) {
    return {invite + " :", {ligne, 2}, LargeurChamp - Longueur(invite), maximum, propose};
}

} // namespace

Garde Ouvrir_FenetreParametres(std::string_view titre, int hauteur) {
    return Ouvrir_Fenetre_Centree(titre, {316, hauteur});
}

std::optional<std::string> Saisir_Texte(int ligne, const std::string& invite, const std::string& propose) {
    const auto texte = Entrer_Texte(Champ_Saisie(ligne, invite, MaxNomDCC, propose));
    if (!texte)
        return std::nullopt;
    // A loaded name may hold a CR before a blank: once the blank is gone, the CR ends the name, with blanks before it.
    std::string nom = StrCompact(*texte);
    // Each pass cuts at the CR and trims again, until nothing is left to cut.
    while (Champ(nom).size() < nom.size())
        nom = StrCompact(Champ(nom));
    return nom;
}

std::optional<int> Saisir_Entier(int ligne, const std::string& nom, int minimum, int maximum,
                                 std::optional<int> propose) {
    // A negative minimum shows as "-1 or 1", since 0 is refused below.
    const std::string invite = nom + " [" + (minimum < 0 ? "-1 or 1" : NumStr(minimum)) + ".." + NumStr(maximum) + "]";
    const auto nombre =
        Entrer_Entier(Champ_Saisie(ligne, invite, MaxChiffres, propose ? NumStr(*propose) : ""), minimum, maximum);
    // An empty optional also differs from 0 and passes through; a typed 0 becomes nothing.
    return nombre != 0 ? nombre : std::nullopt;
}

void Afficher_Tableau(std::initializer_list<Rubrique> rubriques, int nbreLignes, const TypeMenu& items) {
    for (const Rubrique& rubrique : rubriques)
        Ecrire_TexteSouligne(rubrique.titre, {2, rubrique.colonne});
    // The list starts under the first heading, so there must be at least one.
    Menu_Deroulant({LectureSurBleu, rubriques.begin()->colonne, 5, nbreLignes}, items);
}

std::string NumStrDroite(int nombre, int largeur) {
    return StrMax(StrChr(' ', largeur) + NumStr(nombre), largeur);
}

} // namespace IcoDCC1
