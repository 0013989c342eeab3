#pragma once

inline namespace Exportation {

/// Offers the three files and the three printers, and runs the export chosen.
void Choisir_Exportation();

} // namespace Exportation
