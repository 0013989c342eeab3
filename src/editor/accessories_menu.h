/*
 * Declares the accessories menu, which passes on the next menu through `Id`.
 */
#pragma once

inline namespace IcoAccessoires {

void Traitement_Accessoires(char& Id);

} // namespace IcoAccessoires
