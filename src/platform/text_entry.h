#pragma once

#include "platform/windows.h"

#include <optional>
#include <string>

// One-line editors. Each returns nothing when the user cancels.

inline namespace GraphBis {

constexpr Teintes TeintesSaisie{Bleu, Blanc};

/// The largest size in a catalogue: its square, and anything built with it, is still a finite number.
constexpr double MaxGrandeur = 1e100;
/// The largest size that can be typed. That far out, the 15 digits of a layout file still tell two ends of track apart.
constexpr double MaxGrandeurSaisie = 1e10;

/// An entry line of the current window.
struct Saisie {
    std::string invite;
    Cellule cellule;
    int largeur = 0;   ///< characters shown
    int maximum = 0;   ///< characters accepted
    std::string texte; ///< proposed
};

std::optional<std::string> Entrer_Texte(const Saisie& saisie);

/// Nothing, too, when the text is not a number.
std::optional<double> Entrer_Reel(const Saisie& saisie);
std::optional<int> Entrer_Entier(const Saisie& saisie, int minimum, int maximum);
/// A length or a factor: see `Lire_Grandeur`.
std::optional<double> Entrer_Grandeur(const Saisie& saisie);

/// A number above 0 and up to `MaxGrandeurSaisie`.
std::optional<double> Lire_Grandeur(std::string_view texte);

/// Edits in the right field of the status line, which blinks meanwhile and is left for the caller to redraw.
std::optional<std::string> Entrer_DerniereLigne(std::string_view invite, Teintes teintes, int maximum,
                                                std::string texte);

} // namespace GraphBis
