#pragma once

#include "platform/mouse.h"

// What the copies of the screen share, to a printer or to a file.

inline namespace HardCopy {

/// Asks for a title, a designer and a date, and draws the screen with them in place of the menu. False when cancelled;
/// otherwise a `CopieEcran` must follow.
bool Choisir_Parametres_HardCopy();

/// The screen as it was prepared, and the progress window over it. The menu comes back at the end of the scope.
class CopieEcran {
public:
    CopieEcran();

    const graphics::Image& Points() const { return points_; }
    /// Keeps the window alive, too. Keys are thrown away.
    void Afficher_Avancement(std::size_t fait, std::size_t total);

private:
    graphics::Image points_;
    SourisMasquee souris_;
    Garde menu_;
    Garde fenetre_;
    int degres_ = 0;
};

} // namespace HardCopy
