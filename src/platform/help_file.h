#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace HyperTxt {

/// A run of text on a line of the help: a link when it names a topic.
struct Morceau {
    std::string texte;
    std::optional<std::string> sujet;
};

using LigneHyperTexte = std::vector<Morceau>;
using PageHyperTexte = std::vector<LigneHyperTexte>;

/// Whether the contents of a file begin as those of a help file.
bool Entete_Valide(std::string_view fichier);

/// The pages of a topic, at least one. Nothing when the index lacks it or the file is damaged.
std::optional<std::vector<PageHyperTexte>> Chercher_Sujet(std::string_view fichier, std::string_view sujet);

} // namespace HyperTxt
