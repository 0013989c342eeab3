#pragma once

#include "platform/screen.h"

#include <string>

inline namespace BitMap {

/// A portrait is the screen turned a quarter turn to the left.
enum class OrientationBMP { Paysage, Portrait };
enum class PaletteBMP { Couleurs, NoirEtBlanc, Gris };

/// A BMP file of 16 colours. The pixels keep their numbers; it is the palette, made from the working one, that gives
/// the background the colour configured for printing.
std::string Document_BitMap(const graphics::Image& ecran, OrientationBMP orientation, PaletteBMP palette);

} // namespace BitMap
