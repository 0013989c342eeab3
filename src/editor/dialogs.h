#pragma once

#include "model/objects.h"
#include "platform/plane.h"
#include "platform/text_entry.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

// The small windows that several menus share. A number that is cancelled or out of range comes back as nothing.

inline namespace Dialogues {

/// A window that holds one entry line.
constexpr Dimensions FenetreValeur{300, 75};

/// A prompt with the catalogue's unit: "Radius (cm) :".
std::string Invite_Unite(std::string_view nom);

/// Edits a positive value of the layout in a window of its own, and redraws the layout if it is accepted.
bool Regler_Grandeur(std::string_view titre, Saisie saisie, double& valeur);
/// The same with the usual prompt for a length.
bool Regler_Longueur(std::string_view titre, double& longueur);

/// Asks for the length and the width of "Base" or "Bench".
std::optional<Point> Demander_Cotes(std::string_view titre, const std::string& objet, int largeurSaisie);

/// Three lines about an object, until a key or a click.
void Fenetre_Details(std::string_view titre, const std::array<std::string, 3>& lignes);

/// Asks "Do you really want to" and a second line.
bool Confirmer(std::string_view suite);

/// Asks whether to discard the layout for a new one.
bool Confirmer_NouveauReseau();

/// Whether a deletion of the objects for which `supprime` holds may go on. One that takes the last track empties the
/// whole layout, so when that would take anything else with it the new-layout question comes first.
bool Accepter_Suppression(const std::function<bool(TypeObjetPtr)>& supprime);
/// The same for one object.
bool Accepter_Suppression(TypeObjetPtr objet);

} // namespace Dialogues
