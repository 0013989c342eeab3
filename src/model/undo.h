#pragma once

#include "model/objects.h"

#include <optional>

inline namespace Undo {

/// The one object that can be brought back: the last one deleted by itself.
inline std::optional<TypeObjet> ListeUndo;

/// Erases an object, keeps it in the undo slot and deletes it. A layout left without track is emptied altogether.
void Supprimer_AvecUndo(TypeObjetPtr objet);

/// Puts the kept object back and draws it. False when there is none.
bool Depiler_Undo();

inline void Detruire_Undos() {
    ListeUndo.reset();
}

} // namespace Undo
