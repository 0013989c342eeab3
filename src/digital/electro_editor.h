#pragma once

inline namespace IcoDCC1 {

/// Lets the user click electros, to give them their addresses, names and wires, until Space or Esc.
void Editer_Electros();

} // namespace IcoDCC1
