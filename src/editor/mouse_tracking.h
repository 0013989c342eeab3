#pragma once

#include "model/objects.h"
#include "platform/keys.h"
#include "platform/wait.h"

#include <functional>
#include <optional>
#include <string_view>

// Whatever follows the pointer in exclusive-or.

inline namespace Suivi {

/// Keeps the mouse inside the work area for this scope.
Garde Confiner_Souris();

struct TypeSuivi {
    /// Draws the shape in exclusive-or; a second call takes it off again.
    Action tracer;
    /// Brings the shape to `Click`.
    Action deplacer;
    /// Gets the keys that do not end the tracking; optional.
    std::function<void(Touche)> touche;
    bool espaceValide = false;
    bool echapAnnule = true;
};

enum class FinSuivi { Clic, ClicDroit, Espace, Echap };

constexpr bool Valide(FinSuivi fin) {
    return fin == FinSuivi::Clic || fin == FinSuivi::Espace;
}

/// Lets a shape follow the mouse until a click or a key ends it. The screen is as it was afterwards.
FinSuivi Suivre_Souris(const TypeSuivi& suivi);

/// Waits for a click in the work area; nothing for Esc.
std::optional<Pixel> Attendre_ClicSurPlan();

/// The rubber rectangle, from its upper left corner. `coin(premier, second)` gives the second corner for a new `Click`.
std::optional<Boite> Choisir_Rectangle(Couleur couleur, const std::function<Pixel(Pixel, Pixel)>& coin);

struct TypeGlissement {
    std::string_view invite;
    Point centre; ///< where the mouse takes hold
    Action tracer;
    std::function<void(Point vecteur)> translater;
    /// By a degree for each + or -; optional.
    std::function<void(Point centre, double angle)> tourner;
    bool echapAnnule = true;
};

/// Drags something that is not on the screen. True when it was put down, false when the user cancelled.
bool Glisser(const TypeGlissement& glissement);

/// Drags an object, which may be a mere copy, and leaves it undrawn. A cancelled drag does not move it back.
bool Glisser_Objet(TypeObjetPtr objet, std::string_view invite, bool tournant = false);

} // namespace Suivi
