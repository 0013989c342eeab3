#pragma once

inline namespace IcoPlanche {

void Traitement_Planche(char& Id);

} // namespace IcoPlanche
