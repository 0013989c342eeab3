#include "model/selection.h"

#include <unordered_map>

inline namespace Selection {
namespace {

std::list<TypeSelection> Entrees;
std::unordered_map<TypeSelection, std::list<TypeSelection>::iterator> Places;

} // namespace

const std::list<TypeSelection>& ListeSelections() {
    return Entrees;
}

void Inserer(TypeSelection objet) {
    if (const auto [place, nouveau] = Places.try_emplace(objet); nouveau)
        place->second = Entrees.insert(Entrees.begin(), objet);
}

bool Chercher(TypeSelection objet) {
    return Places.contains(objet);
}

void Supprimer_Selection(TypeSelection objet) {
    if (const auto place = Places.extract(objet))
        Entrees.erase(place.mapped());
}

void Detruire_Selections() {
    Entrees.clear();
    Places.clear();
}

void Tracer_Selections(Aspect aspect) {
    for (const TypeSelection objet : Entrees)
        Tracer_Objet(objet, aspect);
}

void Tourner_Selections(Point centre, double angle) {
    for (const TypeSelection objet : Entrees)
        Tourner_Objet(objet, centre, angle);
}

void Translater_Selections(Point vecteur) {
    for (const TypeSelection objet : Entrees)
        Translater_Objet(objet, vecteur);
}

} // namespace Selection
