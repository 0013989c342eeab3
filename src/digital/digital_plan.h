#pragma once

#include "platform/wait.h"

// The plan as the digital menus show it: with its contacts.

inline namespace IcoDCC1 {

void Tracer_ReseauDigital(bool effacer);

/// The `surClic` of a menu that gives every press in the work area to `cliquer`.
Condition Sur_Plan(Action cliquer);

/// Acts on the annotation at `Click`, the button being still down.
void Cliquer_Annotation();

} // namespace IcoDCC1
