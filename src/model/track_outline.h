#pragma once

#include "model/rail.h"

#include <array>

// The marks that go with track wherever it is drawn: on the screen, on the page, in a CAD drawing.

inline namespace Traceur {

struct Segment {
    Point A;
    Point B;
};

/// From the centre line to the left rail of track that runs in a direction given in radians.
Point Ecart_Gauche(double direction);
// The same at the two ends of an element, and along a chord.
Point Ecart_Debut(const TypeElement& element);
Point Ecart_Fin(const TypeElement& element);
Point Ecart_Corde(Point de, Point vers);

/// The tick across an end of track, from left to right. A buffer stop's is twice as long.
Segment Tick(Point bout, Point ecartGauche, bool heurtoir = false);

/// The crossed box over an uncoupler: its two left corners in the sense of travel, then the right ones backwards.
std::array<Point, 4> Marque_Speciale(const TypeElement& element);

/// A curved route of a double junction, tangent to the two straights that meet at `Controle`.
struct CourbeJonction {
    Point Debut;
    Point Controle;
    Point Fin;
};

std::array<CourbeJonction, 2> Courbes_Jonction(const TypeRail& rail);

} // namespace Traceur
