#pragma once

#include "model/rail.h"

inline namespace Accessoires {

struct TypePlaque {
    double RayonExterieur = 0;
    double RayonInterieur = 0;
    int NbreDirections = 0;
};

/// Adds a turntable behind an end of track: three circles, the bridge, and a short rail in each direction.
void Poser_PlaqueTournante(const TypePlaque& plaque, Extremite entree);

} // namespace Accessoires
