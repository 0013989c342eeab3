#pragma once

#include "model/line_mode.h"
#include "model/objects.h"
#include "platform/plane.h"

#include <functional>
#include <string>

// The layout as a whole.

inline namespace Reseau {

/// The full path of the layout file last loaded or saved; empty when there is none.
inline std::string FichierCourant;

/// The state at start-up.
void Initialiser();

/// A layout without track counts as empty, whatever else it holds.
bool Reseau_Vide();

inline bool Reseau_NonVide() {
    return !Reseau_Vide();
}

/// Whether deleting the objects for which `supprime` holds would take the last track, and with it, since a layout
/// without track is emptied altogether, something that the deletion does not name: an accessory, a text or an arrow,
/// the baseboard outline, a locomotive or a placed contact.
bool Emporterait_Reste(const std::function<bool(TypeObjetPtr)>& supprime);

/// Starts a new layout: empties every list, resets the view and clears the work area.
void Detruire_Reseau();

/// Without `effacer` it draws over what is there, which also takes highlights away.
void Tracer_Reseau(bool effacer);

Boite MinMax_Reseau(bool avecAnnotations);

/// Of all track, or of the track drawn in one line mode.
double Longueur_Reseau(ModeLigne filtre = 0);

/// About the centre of the work area, the contacts and the object in the undo slot included.
void Tourner_Reseau(double angle);

} // namespace Reseau
