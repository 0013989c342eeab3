#pragma once

// Each asks its questions, writes its file, and reports.

inline namespace Exportation {

void Traitement_PostScript();
void Traitement_DXF();
void Traitement_BitMap();

} // namespace Exportation
