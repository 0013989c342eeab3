#pragma once

#include "platform/colours.h"
#include "platform/keys.h"
#include "platform/wait.h"

#include <functional>
#include <string_view>
#include <vector>

inline namespace Menus {

/// The button that leads to another menu.
constexpr Teintes TeintesRenvoi{Blanc, Rouge};
/// The button that leaves, or starts something for real.
constexpr Teintes TeintesAlerte{Rouge, Blanc};
/// A button with a picture.
constexpr Teintes TeintesDessin{Noir, Blanc};

/// A row of a menu: a button of its bar, a key, or both.
struct Commande {
    std::string_view nom; ///< empty for a key without a button
    std::string_view dessin;
    Teintes teintes;
    Touche touche = 0;
    Condition actif;        ///< always, when not given
    Condition toucheActive; ///< a further condition for the key alone
    Action action;
    Action actionDroite; ///< for the right mouse button, where that differs
};

/// The help button, which every bar begins with.
Commande Commande_Aide(const char* sujet);
/// The " << " button and Esc.
Commande Commande_Retour(Action action, Condition actif = {});

/// The `titre` of a menu that shows a fixed text.
Action Titre_Fixe(const char* texte);

/// A command menu. Only `commandes` and `fini` are required.
struct TypeBarre {
    std::vector<Commande> commandes;
    Condition fini;
    /// Fills the left field of the status line, before every pass: the last command may have changed what it shows.
    Action titre;
    /// Gets every key, in capitals, before the commands do.
    std::function<void(Touche)> surTouche;
    /// Gets every press, the button still down, and tells whether it dealt with it. If not, it is for the bar.
    Condition surClic;
    /// Runs when CTRL goes down.
    Action surCtrl;
    /// Waits in place of the loop, for a menu that has work to do meanwhile. It may return without any input.
    Action attendre;
};

/// Draws the menu's bar and serves it until it is finished. The bar of the menu it was called from then comes back.
void Traiter_Menu(const TypeBarre& menu);

/// Clears the icon band and draws the running menu's bar.
void Redessiner_Barre();

} // namespace Menus
