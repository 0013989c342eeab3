/*
 * Counts what the layout is made of and sets the result out as the lines of a report.
 * Inventorier_Reseau fills a list of articles, tracks first, and two lines of totals.
 * Lignes_Rapport frames them with headings and arranges the articles in two columns. A filter mode
 * of zero means the whole layout, and brings in the accessories and the overall dimensions.
 */
#include "export/inventory.h"

#include "model/accessories.h"
#include "model/catalogue.h"
#include "model/flex_track.h"
#include "model/layout.h"
#include "model/rails.h"
#include "platform/text.h"

#include <unordered_map>

inline namespace Rapport {
namespace {

/// Of each of the report's two columns.
constexpr int LargeurColonne = 39;
constexpr int LargeurRapport = 2 * LargeurColonne;

// Rails are counted by reference, then listed in the catalogue's order rather than the layout's.
// Flexible tracks get a line apiece, since they differ in length.
void Compter_Voies(std::vector<Article>& articles, ModeLigne filtre) {
    std::unordered_map<std::string_view, int> nombres;
    for (const TypeRail& rail : ListeRails)
        if (Passe_Filtre(rail.Statut, filtre))
            ++nombres[rail.Reference];
    // A count is taken out once listed: a reference may stand twice in the catalogue.
    for (const TypeDonnee& donnee : Catalogue.ListeMemRails)
        if (const auto compte = nombres.extract(donnee.Reference))
            articles.push_back({donnee.Reference, NumStrTab(compte.mapped())});

    for (const TypeFlexRail& flex : ListeFlexRails)
        if (Passe_Filtre(flex.Statut, filtre))
            articles.push_back({"Flexible", Texte_Longueur(Longueur_FlexRail(flex)), true});
}

void Compter_Accessoires(std::vector<Article>& articles) {
    if (const int signaux = Nombre_Signaux(); signaux > 0)
        articles.push_back({"Signals", NumStrTab(signaux)});
    // An optional without a value also differs from 0, so a failed count is listed as an error,
    // while a true 0 adds no line.
    if (const auto plaques = Nombre_Plaques(); plaques != 0)
        articles.push_back({"Turntables", plaques ? NumStrTab(*plaques) : "*Error*", !plaques});
}

std::string Texte_Dimension() {
    const auto [largeur, hauteur] = MinMax_Reseau(false).Etendue();
    return ReelStr(largeur, 0) + 'x' + ReelStr(hauteur, 0) + Catalogue.UniteMesure;
}

std::string Entre_Etoiles(const std::string& texte) {
    // 76 padded characters and the closing two make the 78 of the rows of stars.
    return StrTab("* " + texte, LargeurRapport - 2) + " *";
}

std::string Deux_Colonnes(const std::string& texte) {
    return StrTab(texte, LargeurColonne) + texte;
}

} // namespace

std::string Article::Texte(int colonne) const {
    // A wide quantity starts two columns earlier: at 18 instead of 20 when `colonne` is 20.
    return StrTab(' ' + nom, large ? colonne - 2 : colonne) + quantite;
}

Inventaire Inventorier_Reseau(const FiltreVoies& filtre) {
    Inventaire inventaire;
    Compter_Voies(inventaire.articles, filtre.mode);
    if (!filtre.mode)
        Compter_Accessoires(inventaire.articles);
    inventaire.totaux = {"* Length : " + Texte_Longueur(Longueur_Reseau(filtre.mode)),
                         filtre.mode ? "* Type : " + std::string(filtre.nom) : "* Dimension : " + Texte_Dimension()};
    return inventaire;
}

std::vector<std::string> Lignes_Rapport(const Inventaire& inventaire, std::string_view titre) {
    const std::string etoiles = StrChr('*', LargeurRapport);
    const std::string marge = StrChr(' ', 5);
    std::vector<std::string> lignes{
        "",
        etoiles,
        Entre_Etoiles(StrCompact(titre).empty() ? "Untitled Layout" : std::string(titre)),
        etoiles,
        Entre_Etoiles("Tracks' name : " + Catalogue.NomMarqueDAT),
        etoiles,
        "",
        Deux_Colonnes(marge + " Reference         Number"),
        Deux_Colonnes(marge + "-----------       --------"),
    };
    for (std::size_t i = 0; i < inventaire.articles.size(); ++i) {
        // An even index opens a line and an odd one completes it, so three articles take two
        // lines. Index 0 opens one as well, which keeps the first article off the heading.
        if (i % 2 == 0)
            lignes.emplace_back();
        lignes.back() += StrTab(marge + inventaire.articles[i].Texte(20), LargeurColonne);
    }
    // The form feed at the end makes a printer eject the page.
    lignes.insert(lignes.end(), {"", inventaire.totaux[0], inventaire.totaux[1], "", etoiles, StrChr(_FF, 1)});
    return lignes;
}

} // namespace Rapport
