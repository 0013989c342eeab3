#pragma once

inline namespace IcoTraceur {

void Traitement_Traceur(char& Id);

} // namespace IcoTraceur
