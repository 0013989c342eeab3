/*
 * Turns catalogues into text. A body starts with the header, from a new catalogue or a copied one,
 * pieces are appended to it, and the end line is added last. Since both sorts of body stop short
 * of the end line, pieces can be added to either in the same way.
 */
#include "model/catalogue_text.h"

#include "platform/text.h"
#include "platform/text_entry.h"
#include "platform/text_reader.h"

inline namespace MemRails {
namespace {

constexpr int LargeurValeur = 17;
static_assert(MaxGrandeur >= 1e100, "whatever two digits of exponent hold must load again");

std::string Ligne(std::string_view texte) {
    return std::string(texte) + std::string(_RC);
}

std::string Texte_Valeur(double valeur) {
    return ReelStrExposant(valeur, 10, 2);
}

std::string Texte_Entete(std::string_view marque, std::string_view unite) {
    // A longer unit is cut to two characters; a shorter one is written as it is.
    return Ligne(EnteteFichierDAT) + Ligne(marque) + Ligne(unite.substr(0, MaxUnite));
}

} // namespace

std::string Corps_Nouveau(std::string_view marque, std::string_view unite) {
    // The empty line sets the header apart from the first piece, and the reader passes over it.
    return Texte_Entete(marque, unite) + Ligne("");
}

std::optional<TypeCopie> Copier_Catalogue(std::string_view fichier) {
    LecteurTexte lecteur(fichier);
    if (lecteur.Ligne() != EnteteFichierDAT)
        return std::nullopt;
    const std::string_view marque = lecteur.Ligne();
    const std::string_view unite = lecteur.Ligne(MaxUnite);
    // The body keeps the make's line as it was read, while `entete` holds it only up to the first
    // CR.
    TypeCopie copie{{Marque_Ligne(marque), std::string(unite)}, Texte_Entete(marque, unite)};
    while (!lecteur.Fini()) {
        const std::string_view ligne = lecteur.Ligne();
        // The end line stays out of the copy, as `Texte_Catalogue` adds one; kept here, it would
        // come before any piece appended later.
        if (ligne == FinFichierDAT)
            break;
        copie.lignes.emplace_back(ligne);
        copie.corps += Ligne(ligne);
    }
    return copie;
}

bool Valeur_Inscriptible(double valeur) {
    // Judged by the width of the text: 1e100 needs a third digit of exponent, so it does not fit
    // the fixed form.
    return Longueur(Texte_Valeur(valeur)) == LargeurValeur;
}

std::string Texte_Donnee(const TypeDonnee& donnee) {
    std::string texte =
        Ligne(donnee.Reference) + Ligne(NumStr(std::ssize(donnee.Element)) + " " + NumStr(donnee.Statut) + " " +
                                        NumStr(static_cast<int>(donnee.Classe)));
    for (const auto& [longueurRayon, angle] : donnee.Element)
        texte += Ligne(Texte_Valeur(longueurRayon) + " " + Texte_Valeur(angle));
    return texte + Ligne("");
}

std::string Texte_Catalogue(std::string_view corps) {
    return std::string(corps) + Ligne(FinFichierDAT);
}

std::string Texte_Catalogue(const TypeCatalogue& catalogue) {
    std::string corps = Corps_Nouveau(catalogue.NomMarqueDAT, catalogue.UniteMesure);
    for (const TypeDonnee& donnee : catalogue.ListeMemRails)
        corps += Texte_Donnee(donnee);
    return Texte_Catalogue(corps);
}

} // namespace MemRails
