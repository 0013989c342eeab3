/*
 * Runs the modal bar in which the user builds a selection by clicks or by a rectangle, then
 * copies, links, deletes, shows or restyles it as a whole. Traitement_Selection builds the table
 * of commands and hands it to Traiter_Menu, with Balayer for clicks. The commands receive no
 * selection: they share the one that the model holds. Where a command redraws the layout and the
 * selection remains, Tracer_Selections follows to put the highlight back.
 */
#include "editor/selection_mode.h"

#include "editor/dialogs.h"
#include "editor/editing_keys.h"
#include "editor/editing_menu.h"
#include "editor/mouse_tracking.h"
#include "editor/object_clicks.h"
#include "editor/pickers.h"
#include "model/current_rail.h"
#include "model/layout.h"
#include "model/rails.h"
#include "model/selection_edits.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/text.h"
#include "platform/view.h"

inline namespace IcoSelections {
namespace {

void Afficher_LongueurSelection() {
    const double longueur = Longueur_Selection();
    // Cut to ten characters, the width of the dashes that stand for no length, so the mode after
    // it stays in its column.
    const std::string texte = longueur > 0 ? ReelStr(longueur, 2).substr(0, 10) : "-------.--";
    Afficher_DerniereLigne(texte + "  " + Completion_ModeTrace(false), Champ::Titre);
}

void Redessiner(bool effacer) {
    Tracer_Reseau(effacer);
    Tracer_Selections(Aspect::Choisi);
}

/// What a click at a point may mean, in order of preference.
std::vector<TypeObjetPtr> Objets_Sous(Point p) {
    std::vector<TypeObjetPtr> objets;
    const auto ajouter = [&](auto* objet, bool memeHorsEcran) {
        // Accessories and annotations count only when their box is on the screen; tracks are taken
        // in either case.
        if (objet && (memeHorsEcran || !Boite_HorsEcran(Rectangle_Objet(objet))))
            objets.emplace_back(objet);
    };
    ajouter(Accessoires::Chercher(p), false);
    ajouter(Annotations::Chercher(p), false);
    ajouter(FlexRail::Chercher(p), true);
    ajouter(Rails::Chercher(p), true);
    return objets;
}

/// Selects one object under the mouse, or with Alt deselects one. False when there is none to change.
bool Selectionner_Clic() {
    const bool retirer = AltPresse();
    for (const TypeObjetPtr objet : Objets_Sous(Reel(Click))) {
        // Objects already in the wanted state are passed over: a plain click on a selected
        // accessory that lies over an unselected rail selects the rail.
        if (Selection::Chercher(objet) == retirer) {
            (retirer ? Supprimer_Selection : Selection::Inserer)(objet);
            Tracer_Objet(objet, retirer ? Aspect::Ordinaire : Aspect::Choisi);
            Afficher_LongueurSelection();
            return true;
        }
    }
    return false;
}

/// A press takes the first object that the mouse meets; with Shift, every one. False once it is off the plan.
bool Balayer() {
    while (Souris_Pressee()) {
        if (!Click_SurPlan())
            return false;
        // When nothing here can change, this waits for a move or a release instead of searching
        // the same point again. `avant` is a copy of `Click`, so later moves can be compared with
        // it.
        if (!Selectionner_Clic())
            Attendre([avant = Click] { return !Souris_Pressee() || Click != avant; });
        else if (!ShiftPresse())
            break;
    }
    return true;
}

void Choisir_Secteur() {
    // The corner follows only to the right of and below the first one, inside the plan. With a
    // first corner at (100,100), a pointer at (90,150) leaves the second corner where it was.
    const auto boite = Choisir_Rectangle(Reglages.CouleurSelection, [](Pixel premier, Pixel second) {
        return Click.x > premier.x && Click.y > premier.y && Click_SurPlan() ? Click : second;
    });
    if (boite) {
        Selectionner_Secteur(*boite);
        Redessiner(true);
    }
}

void Copier() {
    Copier_Selection({LReel(20), LReel(20)});
    Redessiner(false);
}

std::optional<Extremite> Choisir_RailLien(bool selectionne) {
    const auto invite =
        Inviter(selectionne ? "Select a SELECTED Rail for link [SPACE]" : "Select an UNSELECTED Rail for link [SPACE]");
    // A rail that is given up goes back to the look it had: highlighted if it belongs to the
    // selection, ordinary if not.
    return Choisir_Rail([&](TypeRail& rail) { return Selection::Chercher(&rail) == selectionne; },
                        selectionne ? Aspect::Choisi : Aspect::Ordinaire);
}

void Lier(const std::function<std::optional<Extremite>()>& choisirCible) {
    const auto prise = Choisir_RailLien(true);
    if (!prise)
        return;
    // Cancelling the target links nothing, but the redraw below still runs, since the first rail
    // was left drawn as current.
    if (const auto cible = choisirCible())
        Lier_Selection(*prise, *cible);
    Redessiner(true);
}

void Lier_SelectionRail() {
    Lier([] { return Choisir_RailLien(false); });
}

void Lier_SelectionPoint() {
    Lier([] {
        Afficher_DerniereLigne("Select a POINT for link [MOUSE]", Champ::Invite);
        return Choisir_Point(0);
    });
}

void Detruire_PartieSelectionnee() {
    if (!Test_OUINon("Do you wish to delete", "the selected part of layout ?") ||
        !Accepter_Suppression(Selection::Chercher))
        return;
    Supprimer_ObjetsSelectionnes();
    // Once the last object is gone the whole layout is discarded, and the `fini` condition of the
    // menu then ends the mode.
    if (Reseau_Vide())
        Detruire_Reseau();
    else
        Tracer_Reseau(true);
}

void Vider_Selection() {
    Detruire_Selections();
    Tracer_Reseau(false);
}

/// Shows the selection blinking, as large as it fits.
void Voir_Selection() {
    // Declared before the view is saved because destructors run in reverse: the scale and offsets
    // come back first, and the redraw then uses them. In the other order the layout would be
    // redrawn in the temporary view.
    const Garde retour([] { Redessiner(true); });
    const Garde vue[] = {Conserver(Echelle), Conserver(TransX), Conserver(TransY)};
    const FormeSouris forme(Souris_Forme_Sablier);
    const auto invite = Inviter("Press any key or Click to continue");
    Cadrer_Vue(Rectangle_Selection());
    Tracer_Reseau(true);
    Clignoter(2 * Reglages.TempsClignotant,
              [](bool allume) { Tracer_Selections(allume ? Aspect::Choisi : Aspect::Efface); });
    // Drops waiting input, so that the key or click that ended the display is not taken for a
    // command.
    Vider_Entrees();
}

/// The selected track first takes one common mode, so that it changes as one.
Action Restyler(Touche touche) {
    // The key is captured by value because the action is called long after this function has
    // returned.
    return [touche] {
        // Erased while the tracks still have their old mode. If Mode_Selection gives none, no
        // track changes and the selection is simply drawn again.
        Tracer_Selections(Aspect::Efface);
        if (const auto mode = Mode_Selection()) {
            ModeTrace = Changer_Mode(*mode, touche);
            Uniformiser_ModeTrace(ModeTrace);
        }
        Tracer_Selections(Aspect::Choisi);
    };
}

} // namespace

void Traitement_Selection() {
    if (Reseau_Vide())
        return;
    // `sortir` refers to this variable, and both the table and `surCtrl` use it, so it must
    // outlive Traiter_Menu.
    bool quitter = false;
    const Action sortir = [&] { quitter = true; };
    const Condition choisie = std::not_fn(Selection_Vide);
    // Entries without a name answer to their key alone; _Del does the same as the Delete entry.
    // Linking to a rail also needs Rails_Vide to be false, whereas linking to a point needs only a
    // selection.
    const std::vector<Commande> commandes{
        Commande_Aide("CPD"),
        Commande_Retour(sortir),
        {.nom = "~Sector", .touche = _AltS, .action = Choisir_Secteur},
        {.nom = "~Copy", .touche = _AltC, .actif = choisie, .action = Copier},
        {.nom = "-> ~Rail",
         .touche = _AltR,
         .actif = [&] { return choisie() && !Rails_Vide(); },
         .action = Lier_SelectionRail},
        {.nom = "-> ~Point", .touche = _AltP, .actif = choisie, .action = Lier_SelectionPoint},
        {.nom = "~Delete", .touche = _AltD, .actif = choisie, .action = Detruire_PartieSelectionnee},
        {.nom = "Clip~board", .touche = _AltB, .actif = choisie, .action = Voir_Selection},
        {.nom = "C~lear", .touche = _AltL, .actif = choisie, .action = Vider_Selection},
        {.touche = _Del, .actif = choisie, .action = Detruire_PartieSelectionnee},
        {.touche = ToucheLigne, .action = Restyler(ToucheLigne)},
        {.touche = TouchePont, .action = Restyler(TouchePont)},
    };
    const auto surTouche = [](Touche touche) {
        if (Traitement_Touche(touche))
            Tracer_Selections(Aspect::Choisi);
    };

    const auto titre = Conserver_DerniereLigne(Champ::Titre);
    Lacher_RailCourant();
    Tracer_Selections(Aspect::Choisi);
    Traiter_Menu({.commandes = commandes,
                  .fini = [&] { return quitter || Reseau_Vide(); },
                  .titre = Afficher_LongueurSelection,
                  .surTouche = surTouche,
                  .surClic = Balayer,
                  .surCtrl = sortir});
    // Takes the highlight off the plan; the selection itself is not emptied on leaving.
    Tracer_Reseau(false);
}

} // namespace IcoSelections
