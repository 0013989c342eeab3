#pragma once

inline namespace IcoFlexRail {

void Traitement_FlexRail(char& Id);

} // namespace IcoFlexRail
