#pragma once

#include "export/printer_streams.h"

inline namespace HardCopy {

/// Asks for the port and the rest, prints a copy of the screen, and reports.
void Traitement_HardCopy(TypeImprimante imprimante);

} // namespace HardCopy
