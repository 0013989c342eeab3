/*
 * Draws the layout first and its contacts over it, and limits a menu's click handler to presses on
 * the plan.
 */
#include "digital/digital_plan.h"

#include "editor/annotations_menu.h"
#include "editor/editing_menu.h"
#include "model/contacts.h"
#include "model/layout.h"

inline namespace IcoDCC1 {

void Tracer_ReseauDigital(bool effacer) {
    Tracer_Reseau(effacer);
    Tracer_Feedbacks();
}

Condition Sur_Plan(Action cliquer) {
    // The closure owns `cliquer`, because the menu calls it after this function has returned.
    return [cliquer = std::move(cliquer)] {
        if (!Click_SurPlan())
            return false;
        cliquer();
        return true;
    };
}

void Cliquer_Annotation() {
    Traiter_Annotation();
    Tracer_Feedbacks(); // moving or rescaling it redraws the layout alone
}

} // namespace IcoDCC1
