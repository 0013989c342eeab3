#pragma once

#include "platform/plane.h"
#include "platform/screen.h"

#include <optional>
#include <vector>

inline namespace Planche {

constexpr Couleur CouleurPlanche = Brun;
constexpr Pen PlumePlanche{.colour = CouleurPlanche, .thickness = 3};

/// The vertices of the baseboard's outline, in order.
inline std::vector<Point> ListePointsPlanche;

inline bool Planche_Vide() {
    return ListePointsPlanche.empty();
}

/// The place of the vertex nearest to `p`, if within reach.
std::optional<std::size_t> Chercher(Point p);

Boite Rectangle_Planche();
void Translater_Planche(Point vecteur);
void Tourner_Planche(Point centre, double angle);
void Tracer_Planche(ModeBit mode = ModeBit::Copie);

} // namespace Planche
