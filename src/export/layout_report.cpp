/*
 * Runs the dialogue about the layout's contents, from the choice of a filter to the printed
 * report. Each prompt yields an optional or a bool, and a missing answer ends the sequence. One
 * inventory is built per run and passed by reference to both the screen list and the printer, so
 * the two show the same pieces.
 */
#include "export/layout_report.h"

#include "editor/catalogue_lists.h"
#include "export/export_dialogs.h"
#include "export/inventory.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/list_menu.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "platform/text_entry.h"

inline namespace Rapport {
namespace {

std::optional<FiltreVoies> Choisir_Filtre() {
    TypeMenu items;
    for (const FiltreVoies& filtre : FiltresVoies)
        items.push_back("# " + StrTab(filtre.nom, 21));
    // The answer indexes FiltresVoies directly, so the items must stand in that table's order, one
    // for each filter.
    const auto choix = Menu_EnFenetre("TRACKS' TYPE", {213, 140}, {ChoixSurBlanc, 2, 2, 4}, items);
    return choix ? std::optional(FiltresVoies[*choix]) : std::nullopt;
}

/// False when the user leaves with Esc.
bool Montrer_Inventaire(const Inventaire& inventaire) {
    TypeMenu items;
    for (const Article& article : inventaire.articles)
        items.push_back('#' + StrTab(article.Texte(18), 24));
    const auto fenetre = Ouvrir_FenetreMarque("LAYOUT INFORMATION");
    Ecrire_TexteSouligne("Reference", {4, 9});
    Ecrire_TexteSouligne("Number", {4, 25});
    // The two totals land on rows 20 and 21.
    for (int ligne = 20; const std::string& total : inventaire.totaux)
        Ecrire_Texte(StrTab(total, 37), {ligne++, 2});
    return Menu_Deroulant({LectureSurBleu, 8, 7, 8}, items).has_value();
}

std::optional<std::string> Demander_Titre() {
    const auto fenetre = Ouvrir_Fenetre_Centree("NAME OF LAYOUT", {250, 75});
    return Entrer_Texte({"", {2, 3}, 23, MaxTitre});
}

bool Imprimer_Lignes(int port, const std::vector<std::string>& lignes) {
    Impression impression(port);
    for (const std::string& ligne : lignes)
        impression.Imprimer_Texte(ligne);
    // Ended before the error is read, so that a failure while finishing counts as well.
    impression.Fin_Impression_Texte();
    return !impression.ErreurImpression();
}

void Imprimer_Inventaire(const Inventaire& inventaire) {
    const auto port = Choisir_PortImprimante();
    // Without a port no title is asked for. The test below is for a missing answer, so an empty
    // string still counts as a title.
    const auto titre = port ? Demander_Titre() : std::nullopt;
    if (!titre)
        return;
    if (Patienter([&] { return Imprimer_Lignes(*port, Lignes_Rapport(inventaire, *titre)); }))
        Fenetre_Info("Layout Information printing completed");
    else
        Signaler_ErreurImpression(*port);
}

} // namespace

void Afficher_InfoReseau() {
    const auto filtre = Choisir_Filtre();
    if (!filtre)
        return;
    const Inventaire inventaire = Patienter([&] { return Inventorier_Reseau(*filtre); });
    if (inventaire.articles.empty())
        Fenetre_Erreur("* No track of this kind has been defined ! *");
    else if (Montrer_Inventaire(inventaire) &&
             Test_OUINon("Do you want to print the current", "state of layout on LPT ?"))
        Imprimer_Inventaire(inventaire);
}

} // namespace Rapport
