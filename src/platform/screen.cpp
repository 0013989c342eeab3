/*
 * Opens the configured graphics mode and prepares the colours. `Installer_ModeGraphique_Cfg` sets
 * the screen limits and the pixel ratio that other code reads, so it has to run before they are
 * used. `Initialiser_Cfg` only fills the working palette; `Nouvelle_Palette` is what hands a
 * palette to the video.
 */
#include "platform/screen.h"

#include "pc/machine.h"
#include "platform/errors.h"
#include "platform/plane.h"
#include "platform/settings.h"

#include <algorithm>

inline namespace GraphBis {
namespace {

struct ModeGraphique {
    std::string_view nom;
    host::ScreenSize taille;
};

constexpr ModeGraphique Modes[] = {
    {"EGA", {640, 350, 480}},       {"VGA", {640, 480, 480}},         {"VESA800", {800, 600, 600}},
    {"VESA1024", {1024, 768, 768}}, {"VESA1280", {1280, 1024, 1024}},
};

constexpr TypePalette PaletteInitiale{{{63, 63, 63},
                                       {0, 0, 0},
                                       {21, 21, 21},
                                       {42, 42, 42},
                                       {63, 63, 63},
                                       {0, 63, 0},
                                       {0, 40, 0},
                                       {0, 20, 0},
                                       {0, 0, 63},
                                       {0, 30, 63},
                                       {0, 47, 63},
                                       {42, 0, 63},
                                       {63, 32, 0},
                                       {63, 0, 0},
                                       {63, 63, 0},
                                       {63, 0, 0}}};

// A colour outside the range from `Noir` to `Jaune` leaves the destination as it was, so the
// initial entry remains.
void Copier_Couleur(Couleur source, graphics::Rgb& destination) {
    if (source >= Noir && source <= Jaune)
        destination = PaletteInitiale[source];
}

} // namespace

void Installer_ModeGraphique_Cfg(const std::string& titre) {
    const std::string& pilote = Reglages.PiloteGraphique;
    const auto* mode = std::ranges::find(Modes, pilote, &ModeGraphique::nom);
    // The name has to match exactly, capitals included. The program ends here on an unknown one,
    // so `mode` can be dereferenced below.
    if (mode == std::end(Modes))
        Fin_Programme(pilote + " GRAPHICS MODE UNKNOWN");
    if (!pc::video::open(titre, mode->taille))
        Fin_Programme(pilote + " GRAPHICS MODE NOT AVAILABLE");
    pc::reset_machine();
    // Read after the mode is open, since the limits come from the screen itself.
    MaxScrnX = Ecran.bounds().right;
    MaxScrnY = Ecran.bounds().bottom;
    RatioAspect = Ecran.aspect_ratio();
}

void Initialiser_Cfg() {
    PaletteCouleur63 = PaletteInitiale;
    // The first palette entry is the background and the last one the cursor. Both colours are
    // looked up in `PaletteInitiale`, so changing one cannot affect the other.
    Copier_Couleur(Reglages.CouleurFond, PaletteCouleur63.front());
    Copier_Couleur(Reglages.CouleurSouris, PaletteCouleur63.back());
}

void Nouvelle_Palette(const TypePalette& palette) {
    pc::video::set_palette(palette);
}

int Luminance(graphics::Rgb couleur) {
    // The weights add up to 1 and a channel goes up to 63, so white gives 4 * 63 = 252. Pure green
    // gives 252 * 0.59 = 148.68, rounded to 149.
    return Arrondi(4 * couleur.red * 0.3 + 4 * couleur.green * 0.59 + 4 * couleur.blue * 0.11);
}

} // namespace GraphBis
