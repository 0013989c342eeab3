/*
 * Carries out the keys that the menus have in common. Traitement_Touche offers a key to one group
 * after another: laying, commands, display and framing, and a group ignores the keys that it does
 * not know. The laying group runs only on request, and the framing group only when there is track.
 * The returned flag comes from the display and framing groups alone.
 */
#include "editor/editing_keys.h"

#include "editor/laying.h"
#include "editor/layout_file.h"
#include "editor/tools_menu.h"
#include "editor/viewing.h"
#include "model/catalogue.h"
#include "model/current_rail.h"
#include "model/layout.h"
#include "model/track_drawing.h"
#include "model/undo.h"
#include "platform/boxes.h"
#include "platform/errors.h"
#include "platform/help_viewer.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/windows.h"

inline namespace Touches {
namespace {

void Comparer_Rails() {
    // Both pointers are tested before anything is read through them, as the rest of the function
    // uses them freely.
    if (!RailCompare1 || !RailCompare2)
        return Fenetre_Erreur("* Two selected rails are needed ! *");
    const auto [p1, direction1] = RailCompare1->Sortie;
    const auto [p2, direction2] = RailCompare2->Sortie;
    // The absolute value makes a length independent of which rail was selected first: 12 against
    // 15 shows 3. The difference of directions below does not pass through here and keeps its
    // sign: 30 against 45 shows -15.
    const auto longueur = [](double l) { return ReelStr(std::abs(l), 3) + Catalogue.UniteMesure; };

    const auto fenetre = Ouvrir_Fenetre_Centree("RAILS COMPARISON", {330, 150});
    Ecrire_Texte("Refs : [" + RailCompare1->Reference + "] & [" + RailCompare2->Reference + "]", {2, 2});
    Ecrire_Texte("Distance :  " + longueur(Distance(p1, p2)), {4, 2});
    Ecrire_Texte("Difference X-X :  " + longueur(p1.X - p2.X), {6, 2});
    Ecrire_Texte("Difference Y-Y :  " + longueur(p1.Y - p2.Y), {8, 2});
    Ecrire_Texte("Difference D-D :  " + ReelStr(direction1 - direction2, 3) + SigneDegre, {10, 2});
    Attendre_Accuse();
}

void Prendre_Reference() {
    // Exiger_RailCourant has to come first, because RailCourant is dereferenced straight after.
    if (Exiger_RailCourant())
        Changer_Reference(RailCourant->Reference);
}

void Sauvegarder(bool avecDialogue) {
    if (Reseau_Vide())
        Fenetre_Erreur("* No current layout ! *");
    else
        Sauvegarder_Reseau(avecDialogue);
}

void Touche_Pose(Touche touche) {
    switch (touche) {
    case _Espace: return ShiftPresse() ? Tracer_et_Memoriser_Rail() : Tracer_et_Memoriser_RailCourant();
    case 'F': return Tracer_et_Memoriser_RailFlex();
    case _Del: return Detruire_RailCourant();
    case _Tab: return Changer_Direction_RailCourant();
    case '<':
    case '>': return Changer_Direction_AiguillageCourant();
    case ToucheReference: return Prendre_Reference();
    case ToucheComparer: return Comparer_Rails();
    default: return;
    }
}

void Touche_Commande(Touche touche) {
    switch (touche) {
    case ToucheUndo:
        // Depiler_Undo both undoes and tells whether there was anything to undo, so the message is
        // for an empty stack.
        if (!Depiler_Undo())
            Fenetre_Erreur("* No element in \"Undo-Stack\" *");
        return;
    case ToucheDetruire:
        // On an empty layout the key does nothing, not even a message, unlike the save keys.
        if (!Reseau_Vide())
            Nouveau_Reseau();
        return;
    case ToucheAide: return Aide_HyperTexte("INDEX");
    case ToucheMemoire: return Fenetre_Info("* Memory Available :  " + NumStrTab(Memoire_Libre()) + " byte(s) * ");
    case ToucheSauvegarder: return Sauvegarder(true);
    case ToucheSauvegardeRapide: return Sauvegarder(false);
    default: return;
    }
}

/// The keys that look at track, and do nothing without any.
bool Touche_Cadrage(Touche touche, bool touchesPose) {
    switch (touche) {
    case _Droite: Deplacer_Vue({1, 0}); return true;
    case _Gauche: Deplacer_Vue({-1, 0}); return true;
    case _Haut: Deplacer_Vue({0, 1}); return true;
    case _Bas: Deplacer_Vue({0, -1}); return true;
    case ToucheEchellePlus: Changer_Echelle(GrandPasEchelle); return true;
    case ToucheEchelleMoins: Changer_Echelle(-GrandPasEchelle); return true;
    case ToucheCadrageEchelle: Cadrage_Echelle(false); return true;
    case ToucheCadrageEchelleFeedbacks: Cadrage_Echelle(true); return true;
    // From here on the callee decides the result, because the caller must learn whether the layout
    // was really redrawn. The cases above redraw without a condition and return true.
    case ToucheCentrage: return Translation_Souris();
    case ToucheCadrageManuel: return Cadrage_Manuel();
    // Without the laying keys, Cadrage_Rail is not even called, and the key counts as having
    // redrawn nothing.
    case ToucheCadrageRail: return touchesPose && Cadrage_Rail();
    default: return false;
    }
}

bool Touche_Affichage(Touche touche) {
    switch (touche) {
    case ToucheModeLigne:
        // The flag flips before the redraw, so that the layout appears in the new mode at once.
        ModeTraceDoubleLigne = !ModeTraceDoubleLigne;
        Tracer_Reseau(true);
        return true;
    case ToucheRafraichir: Rafraichir_Ecran(); return true;
    case ToucheQuadrillage: Basculer_Quadrillage(); return true;
    case TouchePasQuadrillage: return Nouveau_Quadrillage();
    default: return false;
    }
}

} // namespace

bool Traitement_Touche(Touche touche, bool touchesPose) {
    if (touchesPose)
        Touche_Pose(touche);
    Touche_Commande(touche);
    // Display keys work on an empty layout too, while framing keys need track. A display key that
    // returns true ends the search; one that returns false goes on to the framing group, which
    // does not know it.
    return Touche_Affichage(touche) || (!Reseau_Vide() && Touche_Cadrage(touche, touchesPose));
}

} // namespace Touches
