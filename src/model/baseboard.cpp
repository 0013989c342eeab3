/*
 * Finds, moves, turns and draws the outline of the baseboard, kept as one shared list of vertices.
 * Movements rewrite the vertices in place, so an index found earlier still names the same vertex.
 */
#include "model/baseboard.h"

#include "model/picking.h"
#include "model/track_drawing.h"
#include "platform/settings.h"

inline namespace Planche {

std::optional<std::size_t> Chercher(Point p) {
    // Starting from the reach in the settings makes a distant point, or an empty outline, give no
    // result.
    Meilleur<std::size_t> proche(Reglages.DistMinRecherche);
    for (std::size_t i = 0; i < ListePointsPlanche.size(); ++i)
        proche.Proposer(i, Distance2(p, ListePointsPlanche[i]));
    return proche.Choix();
}

Boite Rectangle_Planche() {
    return Boite_Englobante(ListePointsPlanche);
}

void Translater_Planche(Point vecteur) {
    for (Point& sommet : ListePointsPlanche)
        sommet = sommet + vecteur;
}

void Tourner_Planche(Point centre, double angle) {
    for (Point& sommet : ListePointsPlanche)
        sommet = Rotation(centre, angle, sommet);
}

void Tracer_Planche(ModeBit mode) {
    const EtatGraphique etat(mode);
    Tracer_Polygone(ListePointsPlanche, PlumePlanche);
}

} // namespace Planche
