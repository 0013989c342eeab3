/*
 * Turns a press on the plan into deleting, moving, restyling or choosing what lies under it; Alt
 * is tested before Shift, and Shift before the plain click. Rails go through Traitement_Rail,
 * accessories and annotations through Cliquer_Objet. They differ under Shift: a rail only brings
 * up an error message, while the others are lifted and dragged as a copy. The path for rails also
 * changes the globals RailCourant and ModeTrace and the pair of references kept for comparison.
 */
#include "editor/object_clicks.h"

#include "editor/annotations_menu.h"
#include "editor/dialogs.h"
#include "editor/laying.h"
#include "model/current_rail.h"
#include "model/layout.h"
#include "model/rails.h"
#include "model/track_drawing.h"
#include "model/undo.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/status_line.h"
#include "platform/view.h"

inline namespace Clics {
namespace {

void Proposer_Annotation(const TypeRail& rail) {
    if (rail.Sur_Plaque())
        return Fenetre_Erreur("* No Reference is assigned to rails on a Turntable ! *");
    const auto [mode, largeur] = ModeTrace_Info(rail.Statut);
    if (Test_OUINon("REFERENCE : " + rail.Reference + ", " + mode + ", " + largeur,
                    "Do you want to add this Reference as an Annotation ?"))
        Ajouter_Annotation(rail.Reference);
}

// The held button first serves for restyling. If a key was used for that, the click ends there:
// the comparison pair stays as it was and no annotation is offered.
void Double_Click_Rail(TypeRail& rail) {
    Lacher_RailCourant();
    RailCourant = &rail;
    Tracer_Objet(&rail, Aspect::Choisi);

    auto invite = Conserver_DerniereLigne(Champ::Invite);
    if (!rail.Sur_Plaque())
        Afficher_DerniereLigne("Reference of Selected Rail : " + rail.Reference, Champ::Invite);
    const bool restyle = Restyler_Voie(&rail, Afficher_RefMode);
    invite.Terminer();
    Tracer_RailCourant();
    if (restyle)
        return;

    // The older entry moves down: after a click on A and then on B, RailCompare1 holds B and
    // RailCompare2 holds A.
    RailCompare2 = std::exchange(RailCompare1, TypeRailCompare{rail.Reference, PointCourant});
    ModeTrace = Mode_Herite(rail.Statut);
    Afficher_RefMode();
    if (Attendre_DoubleClick())
        Proposer_Annotation(rail);
}

void Deplacer_Objet(TypeObjetPtr objet, bool (*placer)(TypeObjetPtr)) {
    Soulever_Objet(objet);
    TypeObjet copie = Copier_Objet(objet);
    // `placer` works on the copy alone, so a cancelled drag leaves the original untouched. The
    // copy must hold the same type as the original, or std::get would throw. Assigning in place
    // keeps the object's address, so pointers to it stay good.
    if (placer(Adresse_Objet(copie)))
        std::visit([&]<class T>(T* original) { *original = std::get<T>(copie); }, objet);
    Tracer_Reseau(false); // mends what erasing the object took from its neighbours
}

} // namespace

ModeLigne Changer_Mode(ModeLigne statut, Touche touche) {
    // Every key but ToucheLigne flips Pont, so pressing TouchePont twice gives the first mode
    // back.
    return touche == ToucheLigne ? Motif_Suivant(statut) : statut ^ Pont;
}

bool Restyler_Voie(TypeObjetPtr voie, const Action& afficherMode) {
    // A reference into the track itself: assigning to it restyles the track at once, which is why
    // the old drawing is erased before the assignment.
    ModeLigne& statut = *Statut_Voie(voie);
    bool restyle = false;
    for (;;) {
        Attendre([] { return !Souris_Pressee() || KeyPressed(); });
        const auto touche = Prendre_Touche();
        // The wait ends on a release or a key, so having no key here means that the button was let
        // go. Other keys are taken and ignored.
        if (!touche)
            return restyle;
        if (touche == ToucheLigne || touche == TouchePont) {
            Tracer_Objet(voie, Aspect::Efface);
            statut = Changer_Mode(statut, *touche);
            Tracer_Objet(voie, Aspect::Choisi);
            ModeTrace = Mode_Herite(statut);
            afficherMode();
            restyle = true;
            Vide_Clavier(); // a key held down steps once, however far its repeats ran ahead of the drawing
        }
    }
}

void Traitement_Rail() {
    TypeRail* rail = Rails::Chercher(Reel(Click));
    if (!rail)
        return;
    if (AltPresse()) {
        if (Rail_HorsEcran(*rail) || !Accepter_Suppression(rail))
            return;
        // Supprimer_RailCourant takes no argument, so the rail has to become the current one
        // first, after the former one is let go.
        Lacher_RailCourant();
        RailCourant = rail;
        Supprimer_RailCourant();
    } else if (ShiftPresse()) {
        Fenetre_Erreur("* Use \"Selection\" menu or press [CTRL] to move Tracks *");
    } else {
        Double_Click_Rail(*rail);
    }
}

void Soulever_Objet(TypeObjetPtr objet) {
    Tracer_Objet(objet, Aspect::Choisi);
    const auto invite = Inviter("Release [MOUSE] then [SHIFT] to move");
    Attendre_ShiftRelache();
    Tracer_Objet(objet, Aspect::Efface);
}

void Cliquer_Objet(TypeObjetPtr objet, bool (*placer)(TypeObjetPtr), const Action& detailler) {
    const Boite boite = Rectangle_Objet(objet);
    // The test on the centre applies only to Alt and Shift; an object that fails it can still be
    // highlighted and double-clicked.
    if (Boite_HorsEcran(boite) || ((AltPresse() || ShiftPresse()) && !Point_Valide(boite.Centre())))
        return;
    if (AltPresse())
        return Supprimer_AvecUndo(objet);
    if (ShiftPresse())
        return Deplacer_Objet(objet, placer);
    Tracer_Objet(objet, Aspect::Choisi);
    if (Attendre_DoubleClick())
        detailler();
    // Drawn after `detailler`, so the object appears with whatever that call changed in it.
    Tracer_Objet(objet, Aspect::Ordinaire);
}

// The object is this function's own until it is put down: a cancelled drag just drops it, and
// nothing enters the layout.
void Ajouter_Objet(TypeObjet objet, bool (*placer)(TypeObjetPtr), std::string_view nom) {
    if (Boite_HorsEcran(Rectangle_Objet(Adresse_Objet(objet))))
        Fenetre_Erreur("* " + std::string(nom) + " too large for current screen. Reduce scale *");
    else if (placer(Adresse_Objet(objet)))
        Tracer_Objet(Inserer_Objet(std::move(objet)), Aspect::Ordinaire);
}

} // namespace Clics
