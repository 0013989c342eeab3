#pragma once

#include "model/catalogue.h"

#include <optional>

// The twelve types of piece, each shown by a sample in a frame, and the menu beside them.

inline namespace SETUPVDN {

constexpr std::size_t MaxClasse = 12;

/// The sample of a type, counted from 0. Its reference is the name of the type.
const TypeDonnee& Donnee_Type(std::size_t type);

/// Draws the samples.
void Initialiser_Dessins();
/// Draws the frames, the titles and the menu. The view must still be that of the samples.
void Tracer_Cadres();
void Tracer_Case(std::size_t type, Couleur couleur);

/// The type whose frame holds `Click`, its border left out.
std::optional<std::size_t> Case_Clickee();

} // namespace SETUPVDN
