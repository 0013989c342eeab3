/*
 * Builds the bar from which track is chosen for laying. Some entries lead to another menu through
 * Aller, which is given `Id` and the destination; others open a choice of references or set the
 * track width. Traiter_MenuEdition runs the table and sends presses on rails to Traitement_Rail.
 */
#include "editor/track_menu.h"

#include "editor/catalogue_lists.h"
#include "editor/dialogs.h"
#include "editor/editing_menu.h"
#include "editor/object_clicks.h"
#include "model/catalogue.h"
#include "model/current_rail.h"
#include "model/layout.h"
#include "platform/settings.h"

inline namespace IcoTraceur {
namespace {

void Changer_DemiLargeur() {
    Regler_Longueur("HALF-WIDTH OF TRACK", Reglages.DemiLargeurRail);
}

} // namespace

void Traitement_Traceur(char& Id) {
    // Conditions are functions, so they can be asked again while the menu runs: Refs becomes
    // available once ReferencesRecentes has an entry, without rebuilding the table. Bench and
    // Accessoires need a layout that is not empty, but Flexible, Straight, Curve and Switch do
    // not, so that a first piece can be laid.
    const std::vector<Commande> commandes{
        Commande_Aide("RAILS"),
        Commande_Retour(Aller(Id, idMAIN)),
        {.nom = "~Bench",
         .teintes = TeintesRenvoi,
         .touche = _AltB,
         .actif = Reseau_NonVide,
         .action = Aller(Id, idPlanche)},
        {.nom = "~Tools", .dessin = "Outils", .teintes = {Blanc, Noir}, .touche = _AltT, .action = Aller(Id, idOutils)},
        {.nom = "~Accessoires",
         .dessin = "Accessoires",
         .teintes = TeintesDessin,
         .touche = _AltA,
         .actif = Reseau_NonVide,
         .action = Aller(Id, idAccessoires)},
        {.nom = "~Flexible", .teintes = TeintesRenvoi, .touche = _AltF, .action = Aller(Id, idFlexRail)},
        {.nom = "~Straight", .touche = _AltS, .action = [] { Choisir_Reference(DroitChr); }},
        {.nom = "~Curve", .touche = _AltC, .action = [] { Choisir_Reference(CourbeChr); }},
        {.nom = "S~witch", .touche = _AltW, .action = [] { Choisir_Reference(AiguillageChr); }},
        {.nom = "~Refs",
         .touche = _AltR,
         .actif = [] { return !ReferencesRecentes.empty(); },
         .action = Choisir_DerniereReference},
        {.nom = "Wi~dth", .touche = _AltD, .action = Changer_DemiLargeur},
    };
    Traiter_MenuEdition(
        Id, {.titre = Afficher_RefMode, .touchesPose = true, .clicGauche = Traitement_Rail, .commandes = commandes});
}

} // namespace IcoTraceur
