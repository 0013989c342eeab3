/*
 * Deletes one object while keeping a copy of it, and puts that copy back on request.
 */
#include "model/undo.h"

#include "model/layout.h"

inline namespace Undo {

void Supprimer_AvecUndo(TypeObjetPtr objet) {
    Tracer_Objet(objet, Aspect::Efface);
    ListeUndo = Copier_Objet(objet);
    // Whether the object is track must be read before the deletion, as must the copy and the
    // erasing, since all three use the object.
    const bool voie = Statut_Voie(objet) != nullptr;
    Supprimer_Objet(objet);
    if (voie && Reseau_Vide())
        Detruire_Reseau();
}

bool Depiler_Undo() {
    if (!ListeUndo)
        return false;
    Tracer_Objet(Inserer_Objet(std::move(*ListeUndo)), Aspect::Ordinaire);
    Detruire_Undos();
    return true;
}

} // namespace Undo
