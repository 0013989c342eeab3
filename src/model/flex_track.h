#pragma once

#include "model/rail.h"

#include <optional>
#include <span>
#include <vector>

inline namespace FlexRail {

constexpr int MaxDimPolynome = 10;
/// The length of the chord in its own frame.
constexpr double MaxXPolynome = 2;

/// Track of free shape: a polynomial over the chord between its two ends, which are never the same point.
struct TypeFlexRail {
    ModeLigne Statut = Normal;
    Point Debut;
    Point Fin;
    Suite<double, MaxDimPolynome> Coeffs; ///< the constant term first
};

/// The frame in which a chord runs from (0, 0) to (2, 0).
class PlanFlex {
public:
    PlanFlex(Point debut, Point fin) : origine_(debut), unite_((fin - debut) / MaxXPolynome) {}

    Point PlanFlex_Plan(Point local) const { return origine_ + Produit(local, unite_); }
    Point Plan_PlanFlex(Point p) const { return Produit(p - origine_, {unite_.X, -unite_.Y}) / Distance2({}, unite_); }

private:
    Point origine_;
    Point unite_;
};

double Valeur_Polynome(std::span<const double> coeffs, double x);

/// How many chords a flexible track is drawn with, from the distance between its ends in the drawing's units.
int Nombre_Cordes(double distance);
/// The ends of that many chords, evenly spaced along the chord of the whole.
std::vector<Point> Points_FlexRail(const TypeFlexRail& flex, int nbreCordes);

Boite Rectangle_FlexRail(const TypeFlexRail& flex);
double Longueur_FlexRail(const TypeFlexRail& flex);
void Translater_FlexRail(TypeFlexRail& flex, Point vecteur);
void Tourner_FlexRail(TypeFlexRail& flex, Point centre, double angle);
void Tracer_FlexRail(const TypeFlexRail& flex, Couleur couleur, ModeBit mode = ModeBit::Copie);

inline TypeListe<TypeFlexRail> ListeFlexRails;

TypeFlexRail& Inserer(const TypeFlexRail& flex);
/// The track that passes nearest to `p`, if within reach. The newest wins a tie.
TypeFlexRail* Chercher(Point p);
/// The end of a flexible track nearest to `p`, if within reach.
std::optional<Extremite> Chercher_FlexExtremite(Point p);
void Supprimer_FlexRail(TypeFlexRail& flex);

} // namespace FlexRail
