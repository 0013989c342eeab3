#pragma once

#include "platform/guard.h"
#include "platform/screen.h"

inline namespace Souris {

constexpr int BoutonGauche = 1;
constexpr int BoutonDroit = 2;
constexpr int ClickExt = 10000;

/// Where the mouse was at the last `Souris_Pressee`, relative to the view port; `ClickExt` further when outside it.
inline Pixel Click;
/// The buttons that were down then.
inline int BoutonPresse = 0;

/// False when there is no mouse driver.
bool Initialisation_Souris();

void Souris_Forme_Main();
void Souris_Forme_Cible();
void Souris_Forme_Fleche();
void Souris_Forme_TeteDeMort();
void Souris_Forme_Sablier();
/// No cursor to be seen, though the mouse counts as shown and can be placed.
void Souris_Forme_Vide();

void Montrer_Souris();
void Effacer_Souris();

/// Reads the mouse into `Click` and `BoutonPresse`; true when a button is down.
bool Souris_Pressee();
void Attendre_Souris_Relachee();

inline bool Domaine_Clicke(Rect domaine) {
    return domaine.contains(Click);
}

inline bool Click_Exterieur() {
    return Click.x >= ClickExt;
}

/// In pixels of the whole screen. Does nothing while the mouse is hidden.
void Placer_Souris(Pixel position);
/// Keeps the mouse inside a rectangle of the screen for this scope.
Garde Souris_Rectangle(Rect domaine);

/// The cursor has a shape for this scope, and is the hand again afterwards.
struct FormeSouris : Garde {
    explicit FormeSouris(void (*forme)()) : Garde(Souris_Forme_Main) { forme(); }
};

/// The cursor is hidden for this scope, and shown again if it was shown.
struct SourisMasquee : Garde {
    SourisMasquee();
};

/// The cursor is shown for this scope, and hidden again if it was hidden.
struct SourisMontree : Garde {
    SourisMontree();
};

/// A free, visible hand for this scope. Shape, range and place come back afterwards.
Garde Emprunter_Souris();

} // namespace Souris
