/*
 * Works out, as bare points, the marks that go with track, without drawing them. Ticks and
 * uncoupler boxes take their sideways offset from Ecart_Gauche, so one width in the settings
 * scales them all.
 */
#include "model/track_outline.h"

#include "platform/settings.h"

inline namespace Traceur {

Point Ecart_Gauche(double direction) {
    return Reglages.DemiLargeurRail * Normale(Unitaire(direction));
}

Point Ecart_Debut(const TypeElement& element) {
    return Ecart_Gauche(DegRad(element.Direction));
}

Point Ecart_Fin(const TypeElement& element) {
    // Direction holds at the start of the element; adding the angle it turns through gives the
    // direction at its end.
    return Ecart_Gauche(DegRad(element.Direction + element.Angle()));
}

Point Ecart_Corde(Point de, Point vers) {
    return Ecart_Gauche(ArcTangente(vers - de));
}

Segment Tick(Point bout, Point ecartGauche, bool heurtoir) {
    const Point ecart = (heurtoir ? 2 : 1) * ecartGauche;
    return {bout + ecart, bout - ecart};
}

std::array<Point, 4> Marque_Speciale(const TypeElement& element) {
    // The chord of an arc points halfway through its turn: a start at 30 degrees and a turn of 20
    // give 40.
    const double corde = DegRad(element.Direction + element.Angle() / 2);
    // The box covers the middle half of the chord: with ends 80 apart it runs from 20 to 60.
    const Point quart = Distance(element.Debut, element.Fin) / 4 * Unitaire(corde);
    const Point a = element.Debut + quart;
    const Point b = element.Fin - quart;
    const Point ecart = 2 * Ecart_Gauche(corde);
    return {a + ecart, b + ecart, b - ecart, a - ecart};
}

std::array<CourbeJonction, 2> Courbes_Jonction(const TypeRail& rail) {
    const TypeElement& e1 = rail.Element[0];
    const TypeElement& e2 = rail.Element[1];
    const Point croisement = Milieu(e1.Debut, e1.Fin);
    // Each curve joins one end of the first element to the opposite end of the second, bending at
    // the middle of the first.
    return {{{e1.Debut, croisement, e2.Fin}, {e1.Fin, croisement, e2.Debut}}};
}

} // namespace Traceur
