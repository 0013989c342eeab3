#pragma once

#include "model/line_mode.h"

#include <array>
#include <string>
#include <vector>

inline namespace Rapport {

struct FiltreVoies {
    ModeLigne mode = 0;
    std::string_view nom;
};

constexpr std::array<FiltreVoies, 4> FiltresVoies{{
    {0, "All Tracks (1,2,3,4)"},
    {Pointille, "Dotted (2) Tracks"},
    {DoublePointille, "Center (3) Tracks"},
    {CoupePointille, "Dotted (4) Tracks"},
}};

struct Article {
    std::string nom;
    std::string quantite;
    bool large = false; ///< the quantity is more than a count, and begins further left

    /// With a count at that column.
    std::string Texte(int colonne) const;
};

/// What the layout is made of.
struct Inventaire {
    std::vector<Article> articles;
    /// The total length; then the layout's size, or the type of track counted.
    std::array<std::string, 2> totaux;
};

/// The catalogue's pieces in its order, then each flexible track; without a filter, the signals and turntables too.
Inventaire Inventorier_Reseau(const FiltreVoies& filtre);

/// The printed report, line by line.
std::vector<std::string> Lignes_Rapport(const Inventaire& inventaire, std::string_view titre);

} // namespace Rapport
