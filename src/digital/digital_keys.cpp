/*
 * Lets the editing keys through except three that are refused, and draws the contacts again after
 * each key that was served.
 */
#include "digital/digital_keys.h"

#include "editor/editing_keys.h"
#include "model/contacts.h"

inline namespace Touches {

bool Traitement_ToucheDigital(Touche touche) {
    if (touche == ToucheSauvegarder || touche == ToucheDetruire || touche == ToucheUndo || !Traitement_Touche(touche))
        return false;
    Tracer_Feedbacks();
    return true;
}

} // namespace Touches
