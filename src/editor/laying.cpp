/*
 * Puts new pieces on the plan and carries out the commands on the current rail. The three laying
 * commands differ in where the starting point comes from and then share Poser_Rail, which builds
 * the piece, lets the user choose its variant and makes it current. State is shared through
 * RailCourant, ReferenceCourante and OrientationCourante. The public commands test their
 * conditions first, since the helpers that do the work dereference pointers without testing them.
 */
#include "editor/laying.h"

#include "editor/dialogs.h"
#include "editor/pickers.h"
#include "model/current_rail.h"
#include "model/rail_building.h"
#include "model/rail_routes.h"
#include "model/rails.h"
#include "model/track_drawing.h"
#include "model/undo.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/status_line.h"
#include "platform/view.h"

inline namespace Traceur {
namespace {

// Hands the condition back, so that checks can be chained with && and the first one refused is the
// one reported.
bool Exiger(bool condition, std::string_view refus) {
    if (!condition)
        Fenetre_Erreur(refus);
    return condition;
}

// Must have succeeded before Poser_Rail, which dereferences the result of the same search.
bool Exiger_Reference() {
    return Exiger(!ReferenceCourante.empty(), "* No selected reference ! *") &&
           Exiger(MemRails::Chercher(ReferenceCourante), "* This reference is not in the current DAT File ! *");
}

bool Exiger_RailCourantVisible() {
    return Exiger_RailCourant() &&
           Exiger(!Rail_HorsEcran(*RailCourant), "* Current rail is out of screen or too close to the edge ! *");
}

/// Lets the user go through the ways of putting a piece in. Returns the number of the one chosen.
std::optional<int> Orienter_Rail(const TypeRail& construit) {
    const int nombre = Nombre_Variantes(construit.Classe);
    if (nombre == 1)
        return 0;
    const FormeSouris forme(Souris_Forme_Sablier);
    const auto invite = Inviter("Rotate [TAB] / Validate [SPACE] / Cancel [ESC]");
    // Taken before the first trial is drawn and put back after each key, so one variant is wiped
    // before the next appears.
    const graphics::Image plan = Ecran.save(Zone_Travail());
    for (int variante = 0;;) {
        // Each trial starts from the piece as built, not from the trial before, so variants do not
        // add up.
        TypeRail essai = Variante_Rail(construit, variante);
        Tracer_Objet(&essai, Aspect::Choisi);
        Vide_Clavier(); // keys typed ahead are dropped, so that no way goes by unseen
        const Touche touche = Normaliser_Touche();
        Ecran.put(Zone_Travail().top_left(), plan);
        if (touche == _Espace || touche == _Escape)
            return touche == _Espace ? std::optional(variante) : std::nullopt;
        // With three variants, TAB goes 0, 1, 2 and back to 0. Other keys draw the same one again.
        if (touche == _Tab)
            variante = (variante + 1) % nombre;
    }
}

void Poser_Rail(Extremite depart, int seuil) {
    // Comes before any change, so giving up here leaves the current rail as it was.
    if (NoeudRail_Occupe(depart.Position, seuil))
        return;
    // Kept so that a cancelled choice can make this rail current again.
    TypeRail* precedent = RailCourant;
    Lacher_RailCourant();

    TypeRail rail = Construire_Rail(*MemRails::Chercher(ReferenceCourante), depart, OrientationCourante);
    // Added with |= so that flags set while building survive; Heurtoir is tested further down.
    rail.Statut |= ModeTrace;
    const auto variante = Orienter_Rail(rail);
    if (variante) {
        rail = Variante_Rail(rail, *variante);
        if (rail.Statut & Heurtoir) // the stop is at the element's start, and belongs at the far end
            rail.Element[0] = Inverser_Element(rail.Element[0]);
        // Lasts beyond this piece: choosing variant 1 of a single-element rail turns the
        // orientation that the next piece is built with.
        if (*variante == 1 && rail.Element.size() == 1)
            OrientationCourante = -OrientationCourante;
    }
    RailCourant = variante ? &Rails::Inserer(std::move(rail)) : precedent;
    if (RailCourant)
        Tracer_RailCourant();
}

// Needs a current rail. The erasing comes first because it has to draw the old shape, which is
// gone once `modifier` has run.
void Modifier_RailCourant(void (*modifier)(TypeRail&)) {
    Tracer_Objet(RailCourant, Aspect::Efface);
    modifier(*RailCourant);
    Tracer_RailCourant();
}

} // namespace

void Tracer_et_Memoriser_RailCourant() {
    // On a layout without rails the first piece needs no current rail, hence the order of the two
    // tests.
    if (Exiger_Reference() && (Rails_Vide() || Exiger_RailCourantVisible()))
        Poser_Rail(PointCourant, 2);
}

void Tracer_et_Memoriser_RailFlex() {
    if (!Exiger_Reference())
        return;
    Souris_Pressee();
    // With a threshold of 1, a single link at this end already brings up the question; the other
    // two commands pass 2.
    if (const auto bout = Chercher_FlexExtremite(Reel(Click)))
        Poser_Rail(*bout, 1);
    else
        Fenetre_Erreur("* Mouse is not enough close to a flexible end ! *");
}

void Tracer_et_Memoriser_Rail() {
    if (!Exiger_Reference())
        return;
    Afficher_DerniereLigne("Release [SHIFT] to define a new Starting Point", Champ::Invite);
    Attendre_ShiftRelache();
    Afficher_DerniereLigne("Define New Starting Point [MOUSE] / Cancel [ESC]", Champ::Invite);
    const auto depart = Choisir_Point(0);
    // Runs whether a point was chosen or not, as the prompts above have overwritten the line.
    Afficher_RefMode();
    if (depart) {
        Tracer_Tangente(*depart, ModeBit::Xor);
        Poser_Rail(*depart, 2);
    }
}

bool NoeudRail_Occupe(Point p, int seuil) {
    // With a threshold of 2 and one link, the result is false and no question is asked.
    return Nombre_Liaisons(p) >= seuil && !Test_OUINon("There seems to be already", "two links. Continue anyway ?");
}

bool Exiger_RailCourant() {
    return Exiger(RailCourant, "* No selected rail ! *");
}

void Changer_Direction_AiguillageCourant() {
    if (Exiger(RailCourant && Est_Aiguillage(RailCourant->Classe), "* No selected switch ! *"))
        Modifier_RailCourant(Route_Suivante);
}

void Changer_Direction_RailCourant() {
    // The order matters: the later conditions read through RailCourant, which the first has shown
    // to be set.
    if (Exiger_RailCourant() &&
        Exiger(!(RailCourant->Statut & Heurtoir), "* Impossible to change direction on a Buffer ! *") &&
        Exiger(!RailCourant->Sur_Plaque(), "* Impossible to change direction on a Turntable ! *"))
        Modifier_RailCourant(Retourner_Rail);
}

void Detruire_RailCourant() {
    if (Exiger_RailCourantVisible() && Accepter_Suppression(RailCourant))
        Supprimer_RailCourant();
}

void Supprimer_RailCourant() {
    // Both are emptied before the deletion, whether or not they concern this rail.
    RailCompare1.reset();
    RailCompare2.reset();
    Supprimer_AvecUndo(RailCourant);
}

} // namespace Traceur
