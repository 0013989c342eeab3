#pragma once

#include "pc/video.h"
#include "platform/colours.h"

#include <string>

inline namespace GraphBis {

using graphics::Anchor;
using graphics::Pen;
using graphics::Pixel;
using graphics::Rect;
using TypePalette = graphics::Palette;

/// What is drawn here reaches the window at the next wait. The mouse cursor is never in it, so nothing needs to hide
/// the cursor in order to draw.
inline graphics::Canvas& Ecran = pc::video::screen;

inline int MaxScrnX = 0;
inline int MaxScrnY = 0;
/// A pixel's width over its height.
inline double RatioAspect = 1;

/// The working palette.
inline TypePalette PaletteCouleur63;

/// Opens the configured mode in a window of that title, or ends the program.
void Installer_ModeGraphique_Cfg(const std::string& titre);
/// Gives the working palette the configured background and cursor colours.
void Initialiser_Cfg();
void Nouvelle_Palette(const TypePalette& palette);

/// How bright a colour is, 0 to 252.
int Luminance(graphics::Rgb couleur);

enum class ModeBit { Copie, Xor };

inline void Nouveau_ModeBit(ModeBit mode) {
    Ecran.set_write_mode(mode == ModeBit::Xor ? graphics::WriteMode::exclusive_or : graphics::WriteMode::copy);
}

/// Makes the whole screen the view port.
inline void Ecran_Total() {
    Ecran.set_viewport(Ecran.bounds());
}

/// The view port and the write mode come back at the end of the scope.
class EtatGraphique {
public:
    EtatGraphique() = default;
    explicit EtatGraphique(ModeBit mode) { Nouveau_ModeBit(mode); }
    EtatGraphique(const EtatGraphique&) = delete;
    EtatGraphique& operator=(const EtatGraphique&) = delete;
    ~EtatGraphique() {
        Ecran.set_viewport(vue_);
        Ecran.set_write_mode(mode_);
    }

private:
    Rect vue_ = Ecran.viewport();
    graphics::WriteMode mode_ = Ecran.write_mode();
};

} // namespace GraphBis
