#pragma once

#include "model/accessories.h"
#include "model/annotations.h"
#include "model/flex_track.h"
#include "model/rail.h"

#include <functional>
#include <variant>

// What can be done to an object of the layout whatever its kind.

inline namespace Objets {

using TypeObjet = std::variant<TypeRail, TypeFlexRail, TypeAccessoire, TypeAnnotation>;
using TypeObjetPtr = std::variant<TypeRail*, TypeFlexRail*, TypeAccessoire*, TypeAnnotation*>;

TypeObjetPtr Adresse_Objet(TypeObjet& objet);
TypeObjet Copier_Objet(TypeObjetPtr objet);

/// Puts an object into the list of its kind.
TypeObjetPtr Inserer_Objet(TypeObjet objet);
void Supprimer_Objet(TypeObjetPtr objet);

Boite Rectangle_Objet(TypeObjetPtr objet);
void Translater_Objet(TypeObjetPtr objet, Point vecteur);
void Tourner_Objet(TypeObjetPtr objet, Point centre, double angle);

/// The line mode of a rail or a flexible track; null for anything else.
ModeLigne* Statut_Voie(TypeObjetPtr objet);

enum class Aspect { Ordinaire, Choisi, Efface };

void Tracer_Objet(TypeObjetPtr objet, Aspect aspect, ModeBit mode = ModeBit::Copie);

/// Calls a function with the address of each rail, then each flexible track, accessory and annotation.
void Parcourir_Objets(const std::function<void(TypeObjetPtr)>& fonction);

} // namespace Objets
