#pragma once

#include "model/rail_routes.h"
#include "model/track_outline.h"

#include <optional>

// What the page and the CAD drawing have in common.

inline namespace Exportation {

/// Of every coordinate, length and angle.
constexpr int DecimalesExport = 3;

/// An arc runs counter-clockwise between two angles in degrees, whichever way the trains do.
struct AnglesArc {
    double debut = 0;
    double fin = 0;
};

AnglesArc Angles_Arc(const TypeElement& courbe);

struct TicksTroncon {
    std::optional<Segment> debut;
    std::optional<Segment> fin;
    int epaisseurDebut = 1;
};

/// Nothing for a straight on a turntable, which is a bare line.
std::optional<TicksTroncon> Ticks_Troncon(const TypeRail& rail, const Troncon& troncon);

} // namespace Exportation
