#pragma once

inline namespace IcoDisk {

void Traitement_Disque(char& Id);

} // namespace IcoDisk
