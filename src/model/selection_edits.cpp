/*
 * Applies the editing operations to the selection as a whole: choosing by box, copying, joining,
 * deleting, measuring and setting the line mode. Objects are handled through their variant
 * pointer, with separate treatment only where the kind matters. Operations that change the
 * selection avoid doing so while they iterate over it.
 */
#include "model/selection_edits.h"

inline namespace Selection {
namespace {

bool Dans_Secteur(TypeObjetPtr objet, const Boite& secteur) {
    return std::visit(
        Selon{[&](TypeRail* rail) { return secteur.Contient(rail->Centre); },
              [&](TypeFlexRail* flex) { return secteur.Contient(flex->Debut) || secteur.Contient(flex->Fin); },
              [&](auto*) {
                  // Only two opposite corners are tested, so an object that encloses the sector is
                  // not taken.
                  const Boite boite = Rectangle_Objet(objet);
                  return secteur.Contient(boite.Min) || secteur.Contient(boite.Max);
              }},
        objet);
}

} // namespace

void Selectionner_Secteur(const Boite& secteur) {
    Detruire_Selections();
    Parcourir_Objets([&](TypeObjetPtr objet) {
        if (Dans_Secteur(objet, secteur))
            Selection::Inserer(objet);
    });
}

void Copier_Selection(Point decalage) {
    std::vector<TypeObjetPtr> copies;
    for (const TypeSelection objet : ListeSelections()) {
        copies.push_back(Inserer_Objet(Copier_Objet(objet)));
        Translater_Objet(copies.back(), decalage);
    }
    // The copies wait in a vector until here, because changing the selection earlier would disturb
    // the loop above. As each insertion goes to the front, they go in backwards: copies A, B are
    // inserted as B, A and listed as A, B.
    Detruire_Selections();
    std::for_each(copies.rbegin(), copies.rend(), Selection::Inserer);
}

void Lier_Selection(Extremite prise, Extremite cible) {
    // With `prise` heading 90 and `cible` heading 0, the turn is 0 - 90 + 180 = 90, which leaves
    // `prise` at 180, facing the target. Turning about its own position keeps that point still, so
    // the shift below remains right.
    Tourner_Selections(prise.Position, DegRad(NormDeg(cible.Direction - prise.Direction + 180)));
    Translater_Selections(cible.Position - prise.Position);
}

void Supprimer_ObjetsSelectionnes() {
    // Ends because deleting an object also takes it out of the selection; the front is read afresh
    // each time.
    while (!Selection_Vide())
        Supprimer_Objet(ListeSelections().front());
}

Boite Rectangle_Selection() {
    Boite boite;
    for (const TypeSelection objet : ListeSelections())
        boite.Fusionner_MinMax(Rectangle_Objet(objet));
    return boite;
}

double Longueur_Selection() {
    double longueur = 0;
    for (const TypeSelection objet : ListeSelections())
        longueur +=
            std::visit(Selon{[](TypeRail* rail) { return Longueur_Rail(*rail); },
                             [](TypeFlexRail* flex) { return Longueur_FlexRail(*flex); }, [](auto*) { return 0.0; }},
                       objet);
    return longueur;
}

std::optional<ModeLigne> Mode_Selection() {
    for (const TypeSelection objet : ListeSelections())
        if (const ModeLigne* statut = Statut_Voie(objet))
            return Mode_Herite(*statut);
    return std::nullopt;
}

void Uniformiser_ModeTrace(ModeLigne mode) {
    for (const TypeSelection objet : ListeSelections())
        if (ModeLigne* statut = Statut_Voie(objet))
            *statut = mode | (*statut & Heurtoir);
}

} // namespace Selection
