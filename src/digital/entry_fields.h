#pragma once

#include "platform/list_menu.h"

#include <initializer_list>
#include <optional>
#include <string>

// What the windows of the three editors are made of.

inline namespace IcoDCC1 {

Garde Ouvrir_FenetreParametres(std::string_view titre, int hauteur);

// Entry lines of that window, all of one length. Each returns nothing when it is cancelled or wrong.

/// A name, without the blanks around it, and as a file keeps it.
std::optional<std::string> Saisir_Texte(int ligne, const std::string& invite, const std::string& propose);
/// Any number of the range but 0. The prompt shows the range.
std::optional<int> Saisir_Entier(int ligne, const std::string& nom, int minimum, int maximum,
                                 std::optional<int> propose = {});

struct Rubrique {
    std::string_view titre;
    int colonne = 0;
};

/// Shows rows under their headings in the current window, until the user has read them.
void Afficher_Tableau(std::initializer_list<Rubrique> rubriques, int nbreLignes, const TypeMenu& items);

/// A number at the right of `largeur` characters.
std::string NumStrDroite(int nombre, int largeur);

} // namespace IcoDCC1
