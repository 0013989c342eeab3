#pragma once

#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/wait.h"

#include <optional>

// The ways of waiting for keyboard and mouse together. Keys come with their letters in capitals.

inline namespace Attente {

/// A key is waiting or a button is down.
bool Touche_Ou_Souris();

/// Waits until the buttons are up, then drops the keys and the clicks that came so far. A button still held is waited
/// for.
void Vider_Entrees();

/// Takes the waiting key, if there is one.
std::optional<Touche> Prendre_Touche();

/// The next key, or nothing for a press; the button is then still down.
std::optional<Touche> Attendre_Touche_Ou_Souris();

/// The next key, or nothing for a whole click: `Click` is where it ended, `BoutonPresse` the button it was made with.
std::optional<Touche> Attendre_Touche_Ou_Clic();

/// Waits for any key or click, and swallows it.
void Attendre_Accuse();

/// Draws something in two phases in turn, lit first, each for so many hundredths of a second, until a key or a press.
void Clignoter(int phase, const std::function<void(bool allume)>& tracer);

/// Does some work under the hourglass, and returns its result.
auto Patienter(const auto& travail) {
    const FormeSouris forme(Souris_Forme_Sablier);
    pc::wait(pc::now(), pc::Listen::nothing);
    return travail();
}

/// After a press: waits for its release, and tells whether a second click follows at once.
bool Attendre_DoubleClick();

/// Takes one step for a press. While `maintenu` holds with the button down, goes on after a short delay, a step every
/// `periode` hundredths of a second.
void Repeter_SiMaintenu(const Condition& maintenu, const Action& pas, int periode);

} // namespace Attente
