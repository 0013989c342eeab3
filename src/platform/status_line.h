#pragma once

#include "platform/colours.h"
#include "platform/guard.h"

#include <string_view>

inline namespace GraphBis {

/// The fields of the status line.
enum class Champ {
    Titre,  ///< left: the menu's title, or the current reference
    Invite, ///< right: the prompt of the running mode, inverted
    Gauche, ///< the same two places, for texts that a redraw does not bring back
    Droite,
};

/// Forgets the stored texts.
void Vider_DerniereLigne();

void Afficher_DerniereLigne(std::string_view texte, Champ champ);
/// Draws the stored title and prompt again.
void Redessiner_DerniereLigne();
/// Draws the right field in any colours, and stores nothing.
void Tracer_ChampDroit(std::string_view texte, Teintes teintes);

/// Shows a prompt for this scope; the field is empty afterwards.
Garde Inviter(std::string_view invite);
/// The title or the prompt gets its present text back at the end of the scope.
Garde Conserver_DerniereLigne(Champ champ);

} // namespace GraphBis
