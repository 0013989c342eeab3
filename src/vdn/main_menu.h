#pragma once

inline namespace IcoMAIN {

void Initialiser();

/// The command loop: runs one menu after another until the quit question is answered yes.
void Traitement_Principal();

} // namespace IcoMAIN
