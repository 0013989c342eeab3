/*
 * Applies one operation to an object of any of the four kinds by dispatching on a variant to the
 * function for that kind. TypeObjet holds an object by value, while TypeObjetPtr points to one
 * that lives elsewhere, and must not be null here. Copier_Objet leads from pointer to value, and
 * Inserer_Objet from value to a pointer into a list. Where Selon has one lambda per kind, a new
 * kind fails to compile until it gets its own.
 */
#include "model/objects.h"

#include "model/rails.h"
#include "model/track_drawing.h"
#include "platform/settings.h"

inline namespace Objets {

// The result points into the variant itself, so it lasts only as long as that variant lives and
// keeps its present object.
TypeObjetPtr Adresse_Objet(TypeObjet& objet) {
    return std::visit([](auto& o) { return TypeObjetPtr(&o); }, objet);
}

TypeObjet Copier_Objet(TypeObjetPtr objet) {
    return std::visit([](const auto* o) { return TypeObjet(*o); }, objet);
}

TypeObjetPtr Inserer_Objet(TypeObjet objet) {
    // Overloading picks the Inserer of the kind. The pointer leads to the element in the list, not
    // to the parameter, which ends with this call.
    return std::visit([](auto& o) { return TypeObjetPtr(&Inserer(std::move(o))); }, objet);
}

void Supprimer_Objet(TypeObjetPtr objet) {
    // Uses the deletion of each kind and not the bare list, because more may be attached to the
    // object: Supprimer_FlexRail first takes it out of the selection. The caller's pointer is
    // dangling afterwards.
    std::visit(Selon{[](TypeRail* rail) { Supprimer_Rail(*rail); },
                     [](TypeFlexRail* flex) { Supprimer_FlexRail(*flex); },
                     [](TypeAccessoire* accessoire) { Supprimer_Accessoire(*accessoire); },
                     [](TypeAnnotation* annotation) { Supprimer_Annotation(*annotation); }},
               objet);
}

Boite Rectangle_Objet(TypeObjetPtr objet) {
    return std::visit(Selon{[](TypeRail* rail) { return Rectangle_Rail(*rail); },
                            [](TypeFlexRail* flex) { return Rectangle_FlexRail(*flex); },
                            [](TypeAccessoire* accessoire) { return Rectangle_Accessoire(*accessoire); },
                            [](TypeAnnotation* annotation) { return Rectangle_Annotation(*annotation); }},
                      objet);
}

void Translater_Objet(TypeObjetPtr objet, Point vecteur) {
    std::visit(Selon{[&](TypeRail* rail) { Translater_Rail(*rail, vecteur); },
                     [&](TypeFlexRail* flex) { Translater_FlexRail(*flex, vecteur); },
                     [&](TypeAccessoire* accessoire) { Translater_Accessoire(*accessoire, vecteur); },
                     [&](TypeAnnotation* annotation) { Translater_Annotation(*annotation, vecteur); }},
               objet);
}

void Tourner_Objet(TypeObjetPtr objet, Point centre, double angle) {
    std::visit(Selon{[&](TypeRail* rail) { Tourner_Rail(*rail, centre, angle); },
                     [&](TypeFlexRail* flex) { Tourner_FlexRail(*flex, centre, angle); },
                     [&](TypeAccessoire* accessoire) { Tourner_Accessoire(*accessoire, centre, angle); },
                     [&](TypeAnnotation* annotation) { Tourner_Annotation(*annotation, centre, angle); }},
               objet);
}

ModeLigne* Statut_Voie(TypeObjetPtr objet) {
    // The typed lambdas win where they match, and the generic one takes the kinds without a line
    // mode, so a new kind would get null without a compile error. Writing through the result
    // changes the object itself.
    return std::visit(Selon{[](TypeRail* rail) { return &rail->Statut; },
                            [](TypeFlexRail* flex) { return &flex->Statut; },
                            [](auto*) -> ModeLigne* { return nullptr; }},
                      objet);
}

void Tracer_Objet(TypeObjetPtr objet, Aspect aspect, ModeBit mode) {
    const bool ordinaire = aspect == Aspect::Ordinaire;
    // Applies to every aspect but Ordinaire: Choisi takes the selection colour, any other the
    // background.
    const Couleur unie = aspect == Aspect::Choisi ? Reglages.CouleurSelection : Fond;
    const auto couleur = [&](Couleur propre) { return ordinaire ? propre : unie; };
    // Tracer_Rail is not given the mode, so rails depend on this state, which has to stay in scope
    // until the visit is over.
    const EtatGraphique etat(mode);
    std::visit(
        Selon{[&](TypeRail* rail) { Tracer_Rail(*rail, ordinaire ? Couleurs_Normales() : Couleurs_Unies(unie)); },
              [&](TypeFlexRail* flex) { Tracer_FlexRail(*flex, couleur(Reglages.CouleurFlexRails), mode); },
              [&](TypeAccessoire* a) { Tracer_Accessoire(*a, couleur(Reglages.CouleurAccessoires), mode); },
              [&](TypeAnnotation* a) { Tracer_Annotation(*a, couleur(Reglages.CouleurAnnotations), mode); }},
        objet);
}

// Rails come first, then flexible tracks, accessories and annotations, straight from their lists.
// The callback may change an object but must not remove the one it is given, since the loop still
// has to step on from it.
void Parcourir_Objets(const std::function<void(TypeObjetPtr)>& fonction) {
    for (TypeRail& rail : ListeRails)
        fonction(&rail);
    for (TypeFlexRail& flex : ListeFlexRails)
        fonction(&flex);
    for (TypeAccessoire& accessoire : ListeAccessoires)
        fonction(&accessoire);
    for (TypeAnnotation& annotation : ListeAnnotations)
        fonction(&annotation);
}

} // namespace Objets
