#pragma once

#include "vdn/options.h"

inline namespace InitFin {

/// The picture, the information box and the tune, until a key or a click. A picture that cannot be read is fatal.
/// The picture and its palette stay.
void Ecran_Presentation(const Arguments& arguments);

} // namespace InitFin
