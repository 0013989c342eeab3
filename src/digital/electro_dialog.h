#pragma once

#include "model/electros.h"

inline namespace IcoDCC1 {

/// How electros look while they are edited.
CouleursElectro Couleurs_Edition(Couleur sansAdresse);

/// Asks for an electro's addresses, its name and what its wires do. A dialog that fails leaves it as it was.
void Saisir_Electro(TypeElectroDCC& electro);

} // namespace IcoDCC1
