/*
 * Builds the lists from which the user picks a track reference. The catalogue lists share one
 * path: entries are filtered by the first letter of their reference, formatted by kind, and shown
 * in a window headed by the make. The chosen reference goes back to the caller, which makes it
 * current or drops it. The list of recent references uses the same scrolling menu but fills it
 * from ReferencesRecentes.
 */
#include "editor/catalogue_lists.h"

#include "model/catalogue.h"
#include "model/current_rail.h"
#include "platform/boxes.h"
#include "platform/list_menu.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <algorithm>

inline namespace IcoTraceur {
namespace {

std::string Mot_Aiguillage(const TypeDonnee& donnee) {
    using enum TypeClasse;
    // Counts the elements that bend. A switch classed as curved with one bent and one straight
    // element is still named "Simple Switch"; it takes two bent ones to read "Curved Switch".
    const auto courbes = std::ranges::count_if(donnee.Element, [](const ElementDonnee& e) { return e.Angle != 0; });
    switch (donnee.Classe) {
    case AiguilSimple: return "Simple Switch";
    case Croisement: return "Crossing";
    case AiguilCourbe1:
    case AiguilCourbe2: return courbes > 1 ? "Curved Switch" : "Simple Switch";
    case AiguilTriple: return "3-Way Switch";
    case AiguilTripleAsym: return "3-Way Asymm.";
    case Jonction: return "Double Junction";
    default: return "Unknown";
    }
}

// The first letter of the reference decides the columns, so the reference must not be empty.
// Lister_Catalogue ensures this, as it formats an entry only after its first letter has matched.
std::string Description(const TypeDonnee& donnee) {
    const std::string& reference = donnee.Reference;
    const auto [longueurRayon, angle] = donnee.Element[0];
    if (reference.front() == DroitChr)
        return StrTab(reference, 21) + Texte_Longueur(longueurRayon);
    if (reference.front() == AiguillageChr)
        return StrTab(reference, 17) + Mot_Aiguillage(donnee);
    // Reached only by references with neither the straight nor the switch letter. The class has to
    // be tested before the general case, which would print a radius and an angle instead.
    if (donnee.Classe == TypeClasse::CourbeSpeciale)
        return StrTab(reference, 19) + "Special Rail";
    return StrTab(StrTab(reference, 17) + Texte_Longueur(longueurRayon), 25) + "| " + ReelStr(angle, 2) + SigneDegre;
}

/// Lists the entries whose reference begins with one of the letters, or says `siVide`. Returns the reference chosen.
std::optional<std::string> Lister_Catalogue(std::string_view titre, std::string_view genres, CouleursMenu couleurs,
                                            std::string_view siVide) {
    std::vector<std::string> references;
    TypeMenu items;
    for (const TypeDonnee& donnee : Catalogue.ListeMemRails) {
        // A match at position 0 means that the first character is one of the letters. With "XY",
        // "Y1" gives 0 and is kept, "1Y" gives 1 and is dropped; an empty reference gives npos and
        // is dropped too.
        if (donnee.Reference.find_first_of(genres) == 0) {
            // Both vectors grow together, so the index that the menu returns for `items` is also
            // valid in `references`.
            references.push_back(donnee.Reference);
            items.push_back('#' + StrTab(Description(donnee), 33));
        }
    }
    if (items.empty()) {
        Fenetre_Erreur(siVide);
        return std::nullopt;
    }
    const auto fenetre = Ouvrir_FenetreMarque(titre);
    Ecrire_TexteSouligne("Reference", {4, 4});
    Ecrire_TexteSouligne("Characteristics", {4, 20});
    const auto choix = Menu_Deroulant({couleurs, 3, 7, 10, 2}, items);
    return choix ? std::optional(references[*choix]) : std::nullopt;
}

} // namespace

void Choisir_Reference(char genre) {
    const char* titre = genre == DroitChr ? "STRAIGHT RAILS" : genre == CourbeChr ? "CURVED RAILS" : "SWITCHES";
    // The view covers the single character of the parameter, which outlives the call. An empty
    // list or a cancelled menu gives nothing, and the current reference stays.
    if (const auto reference =
            Lister_Catalogue(titre, {&genre, 1}, ChoixSurBleu, "* No element of this type has been declared ! *"))
        Changer_Reference(*reference);
}

void Choisir_DerniereReference() {
    TypeMenu items;
    for (const std::string& reference : ReferencesRecentes)
        items.push_back('#' + StrTab(" " + reference, 14));
    const auto fenetre = Ouvrir_Fenetre_Centree("LAST RAILS", {168, 222});
    Ecrire_TexteSouligne("References", {2, 5});
    if (const auto choix = Menu_Deroulant({ChoixSurBleu, 3, 5, 8, 2}, items))
        Changer_Reference(ReferencesRecentes[*choix]);
}

void Afficher_FichierDAT() {
    // The returned reference is dropped, so picking a line here changes nothing.
    Lister_Catalogue(StrMax(Reglages.FichierDAT, 30), std::string{DroitChr, CourbeChr, AiguillageChr},
                     {ChoixSurBleu.choisie, ChoixSurBleu.autres}, "* No current DAT File or empty DAT File *");
}

// The guard is handed to the caller, who must keep it in a variable for as long as the list is
// shown.
Garde Ouvrir_FenetreMarque(std::string_view titre) {
    auto fenetre = Ouvrir_Fenetre_Centree(titre, {320, 252});
    Ecrire_TexteCouleur(StrTab("Tracks' name : " + Catalogue.NomMarqueDAT, 37), {2, 1}, {Bleu, Blanc});
    return fenetre;
}

} // namespace IcoTraceur
