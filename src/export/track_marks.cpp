/*
 * Works out how a piece of track is marked in an export: the angles between which a curve's arc
 * runs, and the tick segments at the ends of a stretch.
 */
#include "export/track_marks.h"

inline namespace Exportation {

AnglesArc Angles_Arc(const TypeElement& courbe) {
    const double angle = courbe.Angle();
    // With Direction 0, an Angle of 30 gives -90 to -60 before `NormDeg`, and an Angle of -30
    // gives 60 to 90.
    if (angle > 0)
        return {NormDeg(courbe.Direction - 90), NormDeg(courbe.Direction + angle - 90)};
    return {NormDeg(courbe.Direction + 90 + angle), NormDeg(courbe.Direction + 90)};
}

std::optional<TicksTroncon> Ticks_Troncon(const TypeRail& rail, const Troncon& troncon) {
    const TypeElement& element = *troncon.element;
    if (rail.Sur_Plaque() && !element.Courbe)
        return std::nullopt;
    const bool heurtoir = rail.Statut & Heurtoir;
    TicksTroncon ticks{.epaisseurDebut = heurtoir ? 3 : 1};
    if (troncon.tickDebut)
        ticks.debut = Tick(element.Debut, Ecart_Debut(element), heurtoir);
    if (troncon.tickFin)
        ticks.fin = Tick(element.Fin, Ecart_Fin(element));
    return ticks;
}

} // namespace Exportation
