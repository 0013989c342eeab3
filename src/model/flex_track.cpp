/*
 * Measures, draws, moves and finds flexible tracks by replacing the curve with a run of points.
 * Points_FlexRail evaluates the polynomial in the frame of the chord and maps the result to the
 * plane. Measuring and picking use a fixed 100 chords, drawing a number that follows the distance
 * on the screen. Since the coefficients refer to the chord, a track is moved or turned by its two
 * ends alone.
 */
#include "model/flex_track.h"

#include "model/picking.h"
#include "model/selection.h"
#include "model/track_drawing.h"
#include "platform/settings.h"

#include <algorithm>

inline namespace FlexRail {
namespace {

constexpr int MaxCordes = 100;

/// For measuring and picking, whatever the zoom.
std::vector<Point> Echantillons(const TypeFlexRail& flex) {
    return Points_FlexRail(flex, MaxCordes);
}

} // namespace

double Valeur_Polynome(std::span<const double> coeffs, double x) {
    // Horner's rule, from the highest degree down: {1, 2, 3} at 2 gives 3, then 3 * 2 + 2 = 8,
    // then 8 * 2 + 1 = 17. Without coefficients the value is 0.
    double somme = 0;
    for (auto coeff = coeffs.rbegin(); coeff != coeffs.rend(); ++coeff)
        somme = somme * x + *coeff;
    return somme;
}

int Nombre_Cordes(double distance) {
    // About one chord for every 8 units: 200 gives 25, while 10 gives 1, which is raised to 3.
    return std::clamp(Arrondi(distance / 8), 3, MaxCordes);
}

std::vector<Point> Points_FlexRail(const TypeFlexRail& flex, int nbreCordes) {
    const PlanFlex plan(flex.Debut, flex.Fin);
    // Both ends are copied instead of computed, so they match Debut and Fin without a rounding
    // error.
    std::vector<Point> points(nbreCordes + 1, flex.Debut);
    for (int i = 1; i < nbreCordes; ++i) {
        const double u = i * MaxXPolynome / nbreCordes;
        points[i] = plan.PlanFlex_Plan({u, Valeur_Polynome(flex.Coeffs, u)});
    }
    points.back() = flex.Fin;
    return points;
}

Boite Rectangle_FlexRail(const TypeFlexRail& flex) {
    return Boite_Englobante(Echantillons(flex));
}

double Longueur_FlexRail(const TypeFlexRail& flex) {
    const auto points = Echantillons(flex);
    double longueur = 0;
    // The sum of the chords, so a little short of the length of a bent track.
    for (std::size_t i = 1; i < points.size(); ++i)
        longueur += Distance(points[i - 1], points[i]);
    return longueur;
}

void Translater_FlexRail(TypeFlexRail& flex, Point vecteur) {
    flex.Debut = flex.Debut + vecteur;
    flex.Fin = flex.Fin + vecteur;
}

void Tourner_FlexRail(TypeFlexRail& flex, Point centre, double angle) {
    flex.Debut = Rotation(centre, angle, flex.Debut);
    flex.Fin = Rotation(centre, angle, flex.Fin);
}

void Tracer_FlexRail(const TypeFlexRail& flex, Couleur couleur, ModeBit mode) {
    const EtatGraphique etat(mode);
    const int n = Nombre_Cordes(Distance_Scrn(flex.Debut, flex.Fin));
    const auto points = Points_FlexRail(flex, n);
    Tracer_Voie(points, Mode_EpaisseurLigne(flex.Statut, couleur));
    Tracer_Segment(Tick(flex.Debut, Ecart_Corde(points[0], points[1])), {couleur});
    Tracer_Segment(Tick(flex.Fin, Ecart_Corde(points[n - 1], points[n])), {couleur});
}

TypeFlexRail& Inserer(const TypeFlexRail& flex) {
    return ListeFlexRails.Inserer(flex);
}

TypeFlexRail* Chercher(Point p) {
    Meilleur<TypeFlexRail*> proche(Reglages.DistMinRecherche);
    // Measures to the sample points, not to the chords between them.
    for (TypeFlexRail& flex : ListeFlexRails)
        for (const Point echantillon : Echantillons(flex))
            proche.Proposer(&flex, Distance2(p, echantillon));
    return proche.Choix().value_or(nullptr);
}

std::optional<Extremite> Chercher_FlexExtremite(Point p) {
    Meilleur<Extremite> proche(Reglages.DistMinRecherche);
    // Runs from the neighbouring point to the end, so the direction leads out of the track: a
    // straight one from (0, 0) to (100, 0) gives 180° at Debut and 0° at Fin. SystemeFlex::Entre
    // expects the same direction for a new track that continues from here.
    const auto proposer = [&](Point bout, Point voisin) {
        proche.Proposer({bout, NormDeg(RadDeg(ArcTangente(bout - voisin)))}, Distance2(p, bout));
    };
    for (const TypeFlexRail& flex : ListeFlexRails) {
        const auto points = Echantillons(flex);
        proposer(flex.Debut, points[1]);
        proposer(flex.Fin, points[MaxCordes - 1]);
    }
    return proche.Choix();
}

void Supprimer_FlexRail(TypeFlexRail& flex) {
    // The selection lets go first, while the pointer still refers to a live track.
    Supprimer_Selection(&flex);
    ListeFlexRails.Supprimer(flex);
}

} // namespace FlexRail
