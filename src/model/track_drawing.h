#pragma once

#include "model/track_outline.h"

#include <span>

inline namespace Traceur {

/// Track is drawn as its two rails, or as its centre line.
inline bool ModeTraceDoubleLigne = true;

struct CouleursRail {
    Couleur rail;
    Couleur actif; ///< the active route of a switch
    Couleur debut; ///< the ticks
    Couleur fin;   ///< the tick at the exit of the active route
};

CouleursRail Couleurs_Normales();

/// All in one colour; `Fond` erases.
constexpr CouleursRail Couleurs_Unies(Couleur couleur) {
    return {couleur, couleur, couleur, couleur};
}

/// A tick in colour `Fond` is left out, unless the whole element is being erased.
void Tracer_Element(const TypeElement& element, ModeLigne statut, Couleur couleur, Couleur debut, Couleur fin);
void Tracer_CourbeSpeciale(const CourbeJonction& courbe, ModeLigne statut, Couleur couleur);
void Tracer_Rail(const TypeRail& rail, CouleursRail couleurs);

/// A stretch of track given by points, in single or double line.
void Tracer_Voie(std::span<const Point> points, Pen plume);
void Tracer_Segment(Segment segment, Pen plume);
/// Closed when it has more than two corners.
void Tracer_Polygone(std::span<const Point> coins, Pen plume);

/// The distance between two points as shown, in pixels.
double Distance_Scrn(Point a, Point b);

/// One of its ends lies outside the work area, or too close to the edge.
bool Rail_HorsEcran(const TypeRail& rail);

} // namespace Traceur
