#include "export/postscript_text.h"

#include <array>

inline namespace PostScript {
namespace {

// The page's texts are in Times-Italic. Its figures here are in thousandths of an em.

/// The advance of each character from the blank to the tilde, in the face's standard encoding: 39 and 96 are its
/// quotes.
constexpr std::array<int, 95> Largeurs{
    250, 333, 420, 500, 500, 833, 778, 333, 333, 333, 500, 675, 250, 333, 250, 278, //
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 333, 333, 675, 675, 675, 500, //
    920, 611, 611, 667, 722, 611, 611, 722, 722, 333, 444, 667, 556, 833, 667, 722, //
    611, 722, 611, 500, 556, 722, 611, 833, 611, 556, 556, 389, 278, 389, 422, 500, //
    333, 500, 500, 444, 500, 444, 278, 500, 500, 278, 278, 444, 278, 722, 500, 500, //
    500, 500, 389, 389, 278, 500, 444, 667, 444, 444, 389, 400, 275, 400, 541,
};

/// The furthest that a letter reaches above and below the base line, and past the start and the end of its advance.
constexpr int Ascendante = 749;
constexpr int Descendante = 249;
constexpr int DebordementAvant = 147;
constexpr int DebordementApres = 146;

/// The "p" by which the prolog places the base line: its lowest point and its right side.
constexpr int BasP = -205;
constexpr int DroiteP = 469;
/// The "X" by which it widens a frame.
constexpr int LargeurX = 611;

/// A character above 127 is written as a blank, and the codes that the encoding leaves out print nothing, as wide as
/// a blank.
int Largeur(unsigned char c) {
    return c >= ' ' && c <= '~' ? Largeurs[c - ' '] : Largeurs[0];
}

} // namespace

Boite Boite_TextePS(std::string_view texte, bool encadre) {
    int largeur = 0;
    for (const char c : texte)
        largeur += Largeur(static_cast<unsigned char>(c));

    // As the prolog's EntTXT and TXTENC have it: the advance centred, the base line half the p's measure below the
    // point, and a frame 2.2 times that measure high and wider than the advance by 2 / 2.5 of an X.
    const double demi = largeur / 2.0;
    const double base = -(DroiteP - BasP) / 2.0;
    Boite boite{{-demi - DebordementAvant, base - Descendante}, {demi + DebordementApres, base + Ascendante}};
    if (encadre) {
        const Point coin{demi + LargeurX / 2.5, -2.2 * base};
        boite.Fusionner_MinMax({-1 * coin, coin});
    }
    return {boite.Min / 1000, boite.Max / 1000};
}

} // namespace PostScript
