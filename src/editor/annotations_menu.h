#pragma once

#include <string>

inline namespace IcoAnnotations {

void Traitement_Annotations(char& Id);

/// The dialog for a new text, which proposes `texte`; then the text is placed with the mouse.
void Ajouter_Annotation(const std::string& texte);

/// Acts on the annotation at `Click`, the button being still down.
void Traiter_Annotation();

} // namespace IcoAnnotations
