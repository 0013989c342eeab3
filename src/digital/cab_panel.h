#pragma once

#include "model/locos.h"
#include "platform/screen.h"

// One cab window: what it shows, and what its controls do.

inline namespace DCCLocos {

/// A cab from its own corner. Its places are given likewise.
constexpr Rect CadreFenetreLoco{0, 0, 128, 61};
constexpr Rect ZoneTitreLoco{1, 1, 127, 15};
constexpr Teintes TeintesFenetreLoco{BleuClair, Bleu};

struct TypeFenetreLoco {
    Pixel Coin;
    TypeLocoDCC* LocoDCC = nullptr;
    graphics::Image Dessous; ///< the screen under it

    Rect Cadre() const { return CadreFenetreLoco.moved(Coin); }
    /// Whether `Click` lies in one of its places.
    bool Clicke(Rect zone) const;
};

void Tracer_FenetreLoco(const TypeFenetreLoco& fenetre);

/// Serves a press on an address arrow.
void Changer_LocoFenetre(TypeFenetreLoco& fenetre);

/// Serves a press on a driving control of an uncovered cab. `montrer` draws the cabs, for a change that must be
/// seen before it returns.
void Conduire_Loco(const TypeFenetreLoco& fenetre, void (*montrer)());

} // namespace DCCLocos
