#pragma once

#include "model/objects.h"
#include "platform/keys.h"
#include "platform/wait.h"

// What a press on an object of the plan does. The button is still down when these are called.

inline namespace Clics {

constexpr Touche ToucheLigne = 'L';
constexpr Touche TouchePont = 'B';

/// A line mode after one of those two keys.
ModeLigne Changer_Mode(ModeLigne statut, Touche touche);

/// While the button stays down, those keys restyle a rail or a flexible track, whose mode becomes the trace mode that
/// `afficherMode` shows. True when they were used.
bool Restyler_Voie(TypeObjetPtr voie, const Action& afficherMode);

/// The rail at `Click`: Alt deletes it; a plain click makes it current, a double click offers to label it.
void Traitement_Rail();

/// Highlights an object and waits for Shift to be let go, then erases it, ready to be dragged.
void Soulever_Objet(TypeObjetPtr objet);

/// An accessory or an annotation: Alt deletes it, Shift moves it with `placer`, a double click runs `detailler`.
void Cliquer_Objet(TypeObjetPtr objet, bool (*placer)(TypeObjetPtr), const Action& detailler);

/// Drags a new accessory or annotation with `placer`, and inserts it where it is put down. `nom` is for the error
/// message when it is too large for the screen.
void Ajouter_Objet(TypeObjet objet, bool (*placer)(TypeObjetPtr), std::string_view nom);

} // namespace Clics
