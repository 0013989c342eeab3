#pragma once

#include <string_view>

inline namespace GraphBis {

// Both wait for a key or a click.
void Fenetre_Erreur(std::string_view message);
void Fenetre_Info(std::string_view message);

enum class Reponse { Oui, Non, Abandon };

/// The yes/no box. Esc and a click outside it are `Abandon`.
Reponse Demander(std::string_view ligne1, std::string_view ligne2);

/// True for yes alone.
bool Test_OUINon(std::string_view ligne1, std::string_view ligne2);

} // namespace GraphBis
