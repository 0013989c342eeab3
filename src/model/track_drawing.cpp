/*
 * Draws rails and other track as straight screen lines, single or double according to
 * `ModeTraceDoubleLigne`. `Tracer_Rail` takes its elements from `Troncons_Rail` and passes each to
 * `Tracer_Element`, which draws the line and the ticks at its ends; arcs are split into chords,
 * and the curves of a junction into points for `Tracer_Voie`. The background colour `Fond` has two
 * meanings: as a tick colour it suppresses the tick, but as the line colour it means erasing, and
 * then the ticks are drawn as well.
 */
#include "model/track_drawing.h"

#include "model/rail_routes.h"
#include "platform/settings.h"
#include "platform/view.h"

#include <algorithm>
#include <vector>

inline namespace Traceur {
namespace {

/// Chords of 4 degrees, and never more than 51 of them.
void Tracer_Arc(const TypeCourbe& courbe, Point debut, Point fin, Pen plume) {
    constexpr double pasNormal = 4;
    constexpr int maxPas = 50;
    const double m = std::abs(courbe.Angle) / pasNormal;
    // Counts the points between the ends, one fewer than the chords. A sweep of 45 gives m = 11.25
    // and 10 points: ten chords of 4 degrees, then one of 5. A sweep of 300 gives m = 75, hence 50
    // points and 51 equal chords of about 5.9 degrees.
    const int nbrePas = m <= 1 ? 0 : m <= 2 ? 1 : m > maxPas ? maxPas : Arrondi(m) - 1;
    const double pas = m <= 2 || m > maxPas ? courbe.Angle / (nbrePas + 1) : Signe(courbe.Angle) * pasNormal;
    const Point tour = Unitaire(DegRad(pas));
    for (int i = 0; i < nbrePas; ++i) {
        // The radius comes from `debut` and not from the curve, so the shifted lines of a double
        // track become concentric arcs.
        const Point suivant = courbe.Centre + Produit(debut - courbe.Centre, tour);
        Line_Scrn(debut, suivant, plume);
        debut = suivant;
    }
    // Ends on the given point itself, so rounding in the repeated rotation leaves no gap.
    Line_Scrn(debut, fin, plume);
}

void Tracer_Ligne(const TypeElement& element, Point debut, Point fin, Pen plume) {
    if (element.Courbe)
        Tracer_Arc(*element.Courbe, debut, fin, plume);
    else
        Line_Scrn(debut, fin, plume);
}

void Tracer_MarqueSpeciale(const TypeElement& element, Pen plume) {
    const auto coins = Marque_Speciale(element);
    Tracer_Polygone(coins, plume);
    Line_Scrn(coins[0], coins[2], plume);
    Line_Scrn(coins[3], coins[1], plume);
}

void Tracer_Troncon(const Troncon& troncon, ModeLigne statut, Couleur couleur, Couleur debut, Couleur fin) {
    // A joint inside a route gets `Fond`, which hides its tick.
    Tracer_Element(*troncon.element, statut, couleur, troncon.tickDebut ? debut : Fond, troncon.tickFin ? fin : Fond);
}

} // namespace

CouleursRail Couleurs_Normales() {
    return {Reglages.CouleurRail, Reglages.CouleurAiguillage, Reglages.CouleurLargeur, Reglages.CouleurLargeur};
}

void Tracer_Element(const TypeElement& element, ModeLigne statut, Couleur couleur, Couleur debut, Couleur fin) {
    const Pen plume = Mode_EpaisseurLigne(statut, couleur);
    const Point ecartDebut = Ecart_Debut(element);
    // The ends of a straight share one perpendicular offset; those of an arc need one each.
    const Point ecartFin = element.Courbe ? Ecart_Fin(element) : ecartDebut;
    if (ModeTraceDoubleLigne) {
        Tracer_Ligne(element, element.Debut + ecartDebut, element.Fin + ecartFin, plume);
        Tracer_Ligne(element, element.Debut - ecartDebut, element.Fin - ecartFin, plume);
    } else {
        Tracer_Ligne(element, element.Debut, element.Fin, plume);
    }

    const bool heurtoir = statut & Heurtoir;
    // When erasing, the ticks must go too, even though their colour is `Fond`. A buffer stop is
    // marked at the start of the element only, by a thicker tick.
    if (debut != Fond || couleur == Fond)
        Tracer_Segment(Tick(element.Debut, ecartDebut, heurtoir), {.colour = debut, .thickness = heurtoir ? 3 : 1});
    if (fin != Fond || couleur == Fond)
        Tracer_Segment(Tick(element.Fin, ecartFin), {fin});
}

void Tracer_CourbeSpeciale(const CourbeJonction& courbe, ModeLigne statut, Couleur couleur) {
    const auto [p0, p1, p2] = courbe;
    // About one step for every 8 units on the screen: ends 200 apart give 25 steps, and very short
    // curves still get 5.
    const int n = std::clamp(Arrondi(Distance_Scrn(p0, p2) / 8), 5, 50);
    std::vector<Point> points;
    for (int k = 0; k <= n; ++k) {
        // The conic through the crossings of the lines from each end to the points that divide the opposite tangent.
        const double t = 1.0 * k / n;
        const double s = 1 - t;
        // Gives p0 at t = 0, p2 at t = 1 and the mean of the three points at t = 0.5. The divisor
        // equals 1 - s * t, which is at least 0.75, so it cannot vanish.
        points.push_back((s * s * p0 + s * t * p1 + t * t * p2) / (s * s + s * t + t * t));
    }
    Tracer_Voie(points, Mode_EpaisseurLigne(statut, couleur));
}

void Tracer_Rail(const TypeRail& rail, CouleursRail couleurs) {
    if (rail.Classe == TypeClasse::Jonction)
        for (const CourbeJonction& courbe : Courbes_Jonction(rail))
            Tracer_CourbeSpeciale(courbe, rail.Statut, couleurs.rail);
    if (Est_Special(rail.Classe))
        Tracer_MarqueSpeciale(rail.Element[0], Mode_EpaisseurLigne(rail.Statut, couleurs.rail));

    // The active route goes last, to lie on top.
    const auto troncons = Troncons_Rail(rail);
    // A crossing counts as a switch here, but a two-element curve does not and keeps the plain
    // rail colour.
    const Couleur actif = Est_Aiguillage(rail.Classe) ? couleurs.actif : couleurs.rail;
    for (const Troncon& troncon : troncons)
        if (!troncon.actif)
            Tracer_Troncon(troncon, rail.Statut, couleurs.rail, couleurs.debut, couleurs.debut);
    // Only the active route takes the `fin` colour at its far end, which can thus mark the exit.
    for (const Troncon& troncon : troncons)
        if (troncon.actif)
            Tracer_Troncon(troncon, rail.Statut, actif, couleurs.debut, couleurs.fin);
}

void Tracer_Voie(std::span<const Point> points, Pen plume) {
    // Starting at 1 means that an empty or single-point span draws nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        if (ModeTraceDoubleLigne) {
            const Point ecart = Ecart_Corde(a, b);
            Line_Scrn(a + ecart, b + ecart, plume);
            Line_Scrn(a - ecart, b - ecart, plume);
        } else {
            Line_Scrn(a, b, plume);
        }
    }
}

void Tracer_Segment(Segment segment, Pen plume) {
    Line_Scrn(segment.A, segment.B, plume);
}

void Tracer_Polygone(std::span<const Point> coins, Pen plume) {
    for (std::size_t i = 1; i < coins.size(); ++i)
        Line_Scrn(coins[i - 1], coins[i], plume);
    // With two points the closing line would only repeat the first.
    if (coins.size() > 2)
        Line_Scrn(coins.back(), coins.front(), plume);
}

double Distance_Scrn(Point a, Point b) {
    // Both points are converted before measuring, so the result follows the current view and not
    // the size on the layout.
    const auto montre = [](Point p) { return Point{1.0 * Scrn(p).x, 1.0 * Scrn(p).y}; };
    return Distance(montre(a), montre(b));
}

bool Rail_HorsEcran(const TypeRail& rail) {
    // One element end refused by `Rail_Valide` is enough, even if the rest of the rail is
    // accepted.
    return std::ranges::any_of(rail.Element,
                               [](const TypeElement& e) { return !Rail_Valide(e.Debut) || !Rail_Valide(e.Fin); });
}

} // namespace Traceur
