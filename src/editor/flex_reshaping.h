#pragma once

#include "model/rail.h"

inline namespace FlexRail {

/// Joins two ends with flexible track, lets the user reshape it with the mouse, and lays it on Space.
void Calculer_FlexRail(Extremite premiere, Extremite seconde);

} // namespace FlexRail
