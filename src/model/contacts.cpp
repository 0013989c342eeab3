/*
 * Draws, finds and turns the feedback contacts, which live in a fixed table where a flag tells the
 * placed ones from the rest. The radius of a mark is set by one rule in pixels for drawing, and
 * followed in layout units for searching.
 */
#include "model/contacts.h"

#include "model/picking.h"
#include "platform/settings.h"
#include "platform/view.h"

#include <algorithm>

inline namespace Feedback {
namespace {

/// In pixels. A contact fits between the two rails, until that would be too small to see.
constexpr int RayonMinimal = 2;

int Rayon_Feedback() {
    // A half width of 6 pixels gives a radius of 5; one of 2 would give 1 and is raised to 2.
    return std::max(RayonMinimal, LScrn(Reglages.DemiLargeurRail) - 1);
}

void Dessiner_Feedback(const TypeFeedback& contact, Couleur exterieur, Couleur interieur) {
    if (!contact.Branche)
        return;
    const EtatGraphique etat;
    Ecran_Travail();
    Ecran.circle(Scrn2(contact.Position), Rayon_Feedback(), exterieur);
    // Integer division makes 2 of 5. The least radius of 2 keeps the inner circle at 1 or more.
    Ecran.circle(Scrn2(contact.Position), Rayon_Feedback() / 2, interieur);
}

} // namespace

int Nombre_Feedbacks() {
    return static_cast<int>(std::ranges::count_if(TabFeedbacks, &TypeFeedback::Branche));
}

int Dernier_Feedback() {
    int numero = MaxTabFeedbacks;
    // Gaps do not matter: with 3 and 7 placed, the answer is 7. The test against 0 comes first
    // because `Contact(0)` would throw.
    while (numero > 0 && !Contact(numero).Branche)
        --numero;
    return numero;
}

double Largeur_Feedback() {
    // At the least size the mark is fixed in pixels, so its layout size depends on the zoom. At a
    // half width of 3 pixels both branches give 2 pixels.
    return Rayon_Feedback() == RayonMinimal ? LReel(RayonMinimal) : Reglages.DemiLargeurRail - LReel(1);
}

std::optional<int> Chercher(Point p) {
    // Half the side of a square, so near its corners a point slightly farther than three radii is
    // still accepted.
    const Point portee = 3 * Largeur_Feedback() * Point{1, 1};
    Meilleur<int> proche;
    for (int numero = 1; numero <= MaxTabFeedbacks; ++numero)
        if (const TypeFeedback& contact = Contact(numero); contact.Branche)
            proche.Proposer(numero, {contact.Position - portee, contact.Position + portee}, p);
    return proche.Choix();
}

Boite MinMax_Feedbacks() {
    Boite boite;
    for (const TypeFeedback& contact : TabFeedbacks)
        if (contact.Branche)
            boite.Inclure(contact.Position);
    return boite;
}

void Tourner_Feedbacks(Point centre, double angle) {
    // Contacts not placed are turned as well; drawing, searching and the box all pass over them.
    for (TypeFeedback& contact : TabFeedbacks)
        contact.Position = Rotation(centre, angle, contact.Position);
}

void Tracer_Feedback(const TypeFeedback& contact) {
    if (contact.Actif)
        Dessiner_Feedback(contact, Reglages.CouleurFeedbackON, Reglages.CouleurFeedbackON);
    else
        Dessiner_Feedback(contact, Fond, Reglages.CouleurFeedbackOFF);
}

void Effacer_Feedback(const TypeFeedback& contact) {
    Dessiner_Feedback(contact, Fond, Fond);
}

void Tracer_Feedbacks() {
    // Two passes, free then occupied, so that an occupied mark is not covered by a free neighbour.
    for (const bool actif : {false, true})
        for (const TypeFeedback& contact : TabFeedbacks)
            if (contact.Actif == actif)
                Tracer_Feedback(contact);
}

} // namespace Feedback
