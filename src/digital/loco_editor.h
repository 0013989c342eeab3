#pragma once

inline namespace IcoDCC1 {

/// Adds a locomotive, or changes or deletes the one whose address is typed. A dialog that fails changes nothing.
void Saisir_Loco();

void Lister_Locos();

} // namespace IcoDCC1
