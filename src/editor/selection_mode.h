#pragma once

inline namespace IcoSelections {

/// Works on the selection, under a bar of its own, until the user leaves. Does nothing on an empty layout.
void Traitement_Selection();

} // namespace IcoSelections
