#pragma once

#include "platform/keys.h"

inline namespace Touches {

/// The editing keys as the digital modes have them: without saving, erasing and undoing.
/// True when the layout was redrawn, its contacts included.
bool Traitement_ToucheDigital(Touche touche);

} // namespace Touches
