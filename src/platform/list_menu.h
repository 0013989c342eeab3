#pragma once

#include "platform/windows.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

inline namespace Menus {

/// The items of a list: at least one, all of one length, each beginning with a tag character that is not shown.
using TypeMenu = std::vector<std::string>;

struct CouleursMenu {
    Teintes choisie;
    Teintes autres;
    /// What the chosen line blinks in. A list without it is only to be read: its rows cannot be clicked.
    std::optional<Teintes> clignotant;
};

constexpr CouleursMenu ChoixSurBlanc{{Bleu, Blanc}, {Blanc, Bleu}, Teintes{Blanc, Bleu}};
constexpr CouleursMenu ChoixSurBleu{{Bleu, Blanc}, {BleuClair, Bleu}, Teintes{BleuClair, Bleu}};
constexpr CouleursMenu LectureSurBleu{{Bleu, BleuClair}, {BleuClair, Bleu}};

/// Where a list stands in its window, on the text grid.
struct DefinitionMenu {
    CouleursMenu couleurs = ChoixSurBlanc;
    int colonne = 0;
    int ligne = 0;
    int nbreLignes = 0;
    int ecart = 1; ///< lines between the rows and the buttons
    /// Given the place of the chosen item whenever the choice moves, to show more of it than its row can.
    std::function<void(std::size_t)> montrerChoix;
};

/// Runs a list in the current window. The place of the chosen item, or nothing when the user cancels.
std::optional<std::size_t> Menu_Deroulant(const DefinitionMenu& definition, const TypeMenu& items);

/// The same in a centred window of its own.
std::optional<std::size_t> Menu_EnFenetre(std::string_view titre, Dimensions dimensions,
                                          const DefinitionMenu& definition, const TypeMenu& items);

} // namespace Menus
