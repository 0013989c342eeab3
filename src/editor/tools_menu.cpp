/*
 * Builds the bar of commands that scale and turn the layout, set its grid, discard it or enter the
 * selection mode. Small factories return the actions, so the two mouse buttons of an icon share
 * one function with another step or sign. Traiter_MenuEdition runs the table and sends presses on
 * rails to Traitement_Rail.
 */
#include "editor/tools_menu.h"

#include "editor/dialogs.h"
#include "editor/editing_menu.h"
#include "editor/object_clicks.h"
#include "editor/selection_mode.h"
#include "editor/viewing.h"
#include "model/current_rail.h"
#include "model/layout.h"
#include "platform/boxes.h"
#include "platform/mouse.h"
#include "platform/view.h"

inline namespace IcoOutils {
namespace {

void Pivoter_Reseau(double degres) {
    Tourner_Reseau(DegRad(degres));
    Tracer_Reseau(true);
}

void Demander_Rotation() {
    auto fenetre = Ouvrir_Fenetre_Centree("ROTATION ANGLE", FenetreValeur);
    // A cancelled entry becomes 0 and so is treated like a typed 0: the layout is neither turned
    // nor redrawn.
    const double degres = Entrer_Reel({"Value in degrees : ", {2, 3}, 9, 5}).value_or(0);
    // Closed before the rotation, so that the redraw does not happen under an open window.
    fenetre.Terminer();
    if (degres != 0)
        Pivoter_Reseau(degres);
}

Action Zoom(int pas) {
    return [pas] { Changer_Echelle(pas); };
}

Action Quart(int sens) {
    // A `sens` of 1 turns by 90 degrees and -1 by -90.
    return [sens] { Pivoter_Reseau(90 * sens); };
}

// Every button made here is active only on a layout that is not empty. Without `droite` the right
// action stays an empty function.
Commande Bouton(std::string_view nom, std::string_view dessin, Touche touche, Action gauche, Action droite = {}) {
    return {.nom = nom,
            .dessin = dessin,
            .teintes = TeintesDessin,
            .touche = touche,
            .actif = Reseau_NonVide,
            .action = std::move(gauche),
            .actionDroite = std::move(droite)};
}

} // namespace

void Traitement_Outils(char& Id) {
    // The unnamed entries at the end give keys to what the right button does on the icons: the
    // large zoom steps and the turn by -90 degrees. The grid can be switched on an empty layout,
    // but its step can be changed only while it is shown.
    const std::vector<Commande> commandes{
        Commande_Aide("KEYS"),
        Commande_Retour(Aller(Id, idTraceur)),
        Bouton("GrandeEchelle", "Grande Echelle", 0, Zoom(1), Zoom(GrandPasEchelle)),
        Bouton("PetiteEchelle", "Petite Echelle", 0, Zoom(-1), Zoom(-GrandPasEchelle)),
        Bouton("Rotation@@", "Angle @@\xF8", _AltW, Demander_Rotation),
        Bouton("Rotation90", "Angle 90\xF8", _AltV, Quart(1), Quart(-1)),
        {.nom = "~Grid", .touche = _AltG, .action = Basculer_Quadrillage},
        {.nom = "G~rid Step", .touche = _AltR, .actif = [] { return Quadrillage; }, .action = Nouveau_Quadrillage},
        {.nom = "~New Layout", .touche = _AltN, .actif = Reseau_NonVide, .action = Nouveau_Reseau},
        {.nom = "~Selection",
         .teintes = TeintesRenvoi,
         .touche = _AltS,
         .actif = Reseau_NonVide,
         .action = Traitement_Selection},
        {.touche = _AltZ, .actif = Reseau_NonVide, .action = Zoom(GrandPasEchelle)},
        {.touche = _AltA, .actif = Reseau_NonVide, .action = Zoom(-GrandPasEchelle)},
        {.touche = _AltB, .actif = Reseau_NonVide, .action = Quart(-1)},
    };
    Traiter_MenuEdition(
        Id, {.titre = Afficher_RefMode, .touchesPose = true, .clicGauche = Traitement_Rail, .commandes = commandes});
}

void Nouveau_Reseau() {
    // A refusal returns before anything is touched.
    if (!Confirmer_NouveauReseau())
        return;
    Detruire_Reseau();
    Afficher_RefMode();
    Placer_Souris(Centre_Scrn());
}

} // namespace IcoOutils
