/*
 * Adds, finds and removes rails while keeping the current rail, the selection and the electros
 * consistent with the list. Those hold on to rails by address, which fixes the order of the steps
 * in both insertion and removal.
 */
#include "model/rails.h"

#include "model/current_rail.h"
#include "model/electros.h"
#include "model/selection.h"
#include "platform/settings.h"

#include <algorithm>

inline namespace Rails {

TypeRail& Inserer(TypeRail rail) {
    TypeRail& insere = ListeRails.Inserer(std::move(rail));
    // Must receive the rail in the list, not the parameter, which has been moved from.
    Inserer_RailElectro(insere);
    return insere;
}

TypeRail* Chercher(Point p) {
    TypeRail* proche = nullptr;
    // Compared with squared distances, so the setting acts as a squared reach.
    double portee = Reglages.DistMinRecherche;
    for (TypeRail& rail : ListeRails) {
        if (const double distance2 = Distance2(p, rail.Centre); distance2 <= portee) {
            portee = distance2;
            proche = &rail;
        }
    }
    return proche;
}

void Supprimer_Rail(TypeRail& rail) {
    if (RailCourant == &rail)
        RailCourant = nullptr;
    // Everything that refers to the rail lets go before the list destroys it.
    Supprimer_Selection(&rail);
    Supprimer_Electro(&rail);
    ListeRails.Supprimer(rail);
}

// Counts rails, not elements: a turnout whose two branches both start at `p` adds 1.
int Nombre_Liaisons(Point p) {
    const auto aboutit = [&](const TypeElement& e) { return Confondus(p, e.Debut) || Confondus(p, e.Fin); };
    return static_cast<int>(std::ranges::count_if(
        ListeRails, [&](const TypeRail& rail) { return std::ranges::any_of(rail.Element, aboutit); }));
}

} // namespace Rails
