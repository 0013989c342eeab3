#pragma once

#include "model/objects.h"

#include <functional>
#include <optional>

// The ways in which the user gives an end of track. Each returns nothing for Esc.

inline namespace Traceur {

/// Draws the arrow that shows a direction at a point.
void Tracer_Tangente(Extremite bout, ModeBit mode);

/// A point with the cross-hair, then a direction, starting from `direction`. With an `origine` the status line shows
/// the offset from it meanwhile. The arrow stays on the screen, in exclusive-or.
std::optional<Extremite> Choisir_Point(double direction, std::optional<Point> origine = {});

/// A rail's connection point. The rail stays drawn as current, though there is no current rail afterwards.
/// Only rails that pass `accepte` can be chosen, and one that is given up is drawn in `repos`.
std::optional<Extremite> Choisir_Rail(const std::function<bool(TypeRail&)>& accepte = {},
                                      Aspect repos = Aspect::Ordinaire);

} // namespace Traceur
