/*
 * Keeps the selected objects in a list, for their order, and in a map from each object to its
 * place in that list, for quick lookup and removal. Every change must update both.
 */
#include "model/selection.h"

#include <optional>
#include <unordered_map>

inline namespace Selection {
namespace {

/// The small nodes of a selection lie side by side: scattered over the heap, those of a large one cost far more.
struct Ensemble {
    // Declared first and so destroyed last, after the containers that use it. It reclaims nothing
    // until then, so removing single entries does not shrink it.
    std::pmr::monotonic_buffer_resource memoire;
    std::pmr::list<TypeSelection> entrees{&memoire};
    std::pmr::unordered_map<TypeSelection, std::pmr::list<TypeSelection>::iterator, Hachage_Adresse> places{&memoire};
};

std::optional<Ensemble> Choisis = std::make_optional<Ensemble>();

} // namespace

const std::pmr::list<TypeSelection>& ListeSelections() {
    return Choisis->entrees;
}

void Inserer(TypeSelection objet) {
    // An object already selected keeps its place in the order.
    if (const auto [place, nouveau] = Choisis->places.try_emplace(objet); nouveau)
        place->second = Choisis->entrees.insert(Choisis->entrees.begin(), objet);
}

bool Chercher(TypeSelection objet) {
    return Choisis->places.contains(objet);
}

void Supprimer_Selection(TypeSelection objet) {
    // Extracting yields an empty handle for an unselected object; otherwise the handle still holds
    // the list position to erase.
    if (const auto place = Choisis->places.extract(objet))
        Choisis->entrees.erase(place.mapped());
}

void Detruire_Selections() {
    // Rebuilds the set in place, which frees its memory at once. Iterators into the old list
    // become invalid.
    Choisis.emplace();
}

void Tracer_Selections(Aspect aspect) {
    for (const TypeSelection objet : Choisis->entrees)
        Tracer_Objet(objet, aspect);
}

void Tourner_Selections(Point centre, double angle) {
    for (const TypeSelection objet : Choisis->entrees)
        Tourner_Objet(objet, centre, angle);
}

void Translater_Selections(Point vecteur) {
    for (const TypeSelection objet : Choisis->entrees)
        Translater_Objet(objet, vecteur);
}

} // namespace Selection
