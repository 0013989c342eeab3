/*
 * Empties, draws, measures and turns the layout as a whole by going through the lists of its
 * objects. Vider_Reseau is the common reset, to which Initialiser adds start-up values and
 * Detruire_Reseau the clearing of the work area. The lists hold the objects, while the current
 * rail and the devices only point to them, which fixes the order of clearing. Parcourir_Objets
 * does not reach the baseboard, the contacts or the undo slot, so these need calls of their own.
 */
#include "model/layout.h"

#include "model/baseboard.h"
#include "model/contacts.h"
#include "model/current_rail.h"
#include "model/electros.h"
#include "model/locos.h"
#include "model/rails.h"
#include "model/selection.h"
#include "model/track_drawing.h"
#include "model/undo.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/view.h"

#include <algorithm>
#include <vector>

inline namespace Reseau {
namespace {

// Traceur::Initialiser must keep its qualifier: the bare name would find the Initialiser of
// Reseau, which calls this function again, without end.
void Vider_Reseau() {
    // First whatever points into the lists, so that they can go in one sweep.
    Traceur::Initialiser();
    Detruire_Selections();
    Detruire_Electros();

    ListeRails.Detruire();
    ListeFlexRails.Detruire();
    Detruire_Accessoires();
    Detruire_Annotations();
    ListePointsPlanche.clear();
    Detruire_Feedbacks();
    Detruire_Undos();
    ListeLocosDCC.Detruire();
    FichierCourant.clear();
    FnctScrn::Initialiser_Cfg();
}

} // namespace

void Initialiser() {
    Vider_Reseau();
    ModeTraceDoubleLigne = true;
    MultAspectAnnot = 1;
}

bool Reseau_Vide() {
    return Rails_Vide() && ListeFlexRails.empty();
}

bool Emporterait_Reste(const std::function<bool(TypeObjetPtr)>& supprime) {
    const auto va = [&](auto& objet) { return supprime(&objet); };
    const auto reste = [&](auto& objet) { return !supprime(&objet); };
    // all_of holds for an empty list, so without the first test a layout that has no track would
    // seem to lose its last one.
    if (Reseau_Vide() || !std::ranges::all_of(ListeRails, va) || !std::ranges::all_of(ListeFlexRails, va))
        return false;
    // Accessories and annotations count only if supprime spares them. The baseboard, locomotives
    // and contacts cannot be passed to it, so their presence is enough. With one rail and one
    // text, deleting the rail gives true, deleting both gives false.
    return std::ranges::any_of(ListeAccessoires, reste) || std::ranges::any_of(ListeAnnotations, reste) ||
           !Planche_Vide() || !Locos_Vide() || Nombre_Feedbacks() > 0;
}

void Detruire_Reseau() {
    Vider_Reseau();
    Effacer_PlanDeTravail();
    Redessiner_DerniereLigne();
}

void Tracer_Reseau(bool effacer) {
    if (effacer)
        Effacer_PlanDeTravail();
    Tracer_Quadrillage();
    Tracer_Planche();
    for (const TypeAccessoire& accessoire : ListeAccessoires)
        Tracer_Accessoire(accessoire, Reglages.CouleurAccessoires);

    const CouleursRail couleurs = Couleurs_Normales();
    // Rails marked as bridges wait until the other track is drawn, so that they cover what they
    // cross.
    std::vector<const TypeRail*> ponts;
    for (const TypeRail& rail : ListeRails) {
        if (rail.Statut & Pont)
            ponts.push_back(&rail);
        else
            Tracer_Rail(rail, couleurs);
    }
    for (const TypeFlexRail& flex : ListeFlexRails)
        Tracer_FlexRail(flex, Reglages.CouleurFlexRails);
    for (const TypeRail* pont : ponts)
        Tracer_Rail(*pont, couleurs);

    // Goes over the ordinary drawing of the same rail, and renews PointCourant as well.
    if (RailCourant)
        Tracer_RailCourant();
    for (const TypeAnnotation& annotation : ListeAnnotations)
        Tracer_Annotation(annotation, Reglages.CouleurAnnotations);
}

Boite MinMax_Reseau(bool avecAnnotations) {
    Boite boite = Rectangle_Planche();
    Parcourir_Objets([&](TypeObjetPtr objet) {
        if (avecAnnotations || !std::holds_alternative<TypeAnnotation*>(objet))
            boite.Fusionner_MinMax(Rectangle_Objet(objet));
    });
    return boite;
}

double Longueur_Reseau(ModeLigne filtre) {
    double longueur = 0;
    // One common bit is enough: the filter Pont (4) counts a rail of mode 5 but not one of mode 1.
    for (const TypeRail& rail : ListeRails)
        if (Passe_Filtre(rail.Statut, filtre))
            longueur += Longueur_Rail(rail);
    for (const TypeFlexRail& flex : ListeFlexRails)
        if (Passe_Filtre(flex.Statut, filtre))
            longueur += Longueur_FlexRail(flex);
    return longueur;
}

void Tourner_Reseau(double angle) {
    // Taken once for everything that follows, so that the parts keep their places relative to each
    // other.
    const Point centre = Centre_Reel();
    Parcourir_Objets([&](TypeObjetPtr objet) { Tourner_Objet(objet, centre, angle); });
    Tourner_Planche(centre, angle);
    Tourner_Feedbacks(centre, angle);
    // The walk above does not reach this object; left unturned, it would no longer fit the layout
    // when restored.
    if (ListeUndo)
        Tourner_Objet(Adresse_Objet(*ListeUndo), centre, angle);
}

} // namespace Reseau
