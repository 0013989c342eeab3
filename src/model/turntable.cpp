/*
 * Builds a turntable out of ordinary accessories and rails, all placed from the centre, which lies
 * one outer radius beyond the given end of track.
 */
#include "model/turntable.h"

#include "model/accessories.h"
#include "model/rail_building.h"
#include "model/rails.h"

inline namespace Accessoires {
namespace {

void Poser_RailPlaque(Extremite depart, double longueur, ModeLigne statut) {
    Rails::Inserer(Construire_Rail({"$Turntable", statut, TypeClasse::Droit, {{longueur, 0}}}, depart));
}

} // namespace

void Poser_PlaqueTournante(const TypePlaque& plaque, Extremite entree) {
    const auto [exterieur, interieur, nbreDirections] = plaque;
    const Point centre = entree.Position + exterieur * Unitaire(DegRad(entree.Direction));
    // The width of the ring between the two circles, which is also the length of each short rail.
    const double couronne = exterieur - interieur;
    const double pas = 360.0 / nbreDirections;
    for (const double rayon : {exterieur, interieur, couronne / 2})
        Accessoires::Inserer({StatutAccessoire::PlaqueTournante, Cercle{centre, rayon}});

    // Captured under its own name, since clang 14 cannot capture a structured binding.
    const auto bord = [&, interieur = interieur](double direction) {
        return centre + interieur * Unitaire(DegRad(direction));
    };
    // The bridge lies one step on from the entry, 15 degrees with 24 directions. It starts on the
    // far edge of the inner circle and spans its diameter, so it passes through the centre.
    const double pont = NormDeg(entree.Direction + pas);
    Poser_RailPlaque({bord(pont + 180), pont}, 2 * interieur, Normal | Pont);
    for (int i = 0; i < nbreDirections; ++i) {
        // Rails run outwards from the inner circle. The first points back against the entry, so it
        // ends exactly at the given end of track.
        const double direction = NormDeg(entree.Direction + 180 + i * pas);
        Poser_RailPlaque({bord(direction), direction}, couronne, Normal);
    }
}

} // namespace Accessoires
