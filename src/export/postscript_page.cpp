/*
 * Turns layout coordinates into page coordinates and gathers the page's text. The constructor
 * fixes scale and shift once, and every Point written later goes through XYPS and is noted by
 * Couvrir in two boxes, one on the layout and one on the page. The style methods keep the current
 * line width beside the text, because Couvrir adds half of it round each point.
 */
#include "export/postscript_page.h"

#include "export/track_marks.h"

inline namespace PostScript {
namespace {

/// Below this the layout has no extent to be scaled by.
constexpr double EtendueMinimale = 0.001;

std::string_view Tirets(std::uint16_t motif) {
    switch (motif) {
    case LignePointillee: return "[0.50 DW mul 4.00 DW mul]";
    case LigneDouble: return "[0.50 DW mul 4.00 DW mul 6.00 DW mul 4.00 DW mul]";
    case LigneCoupee: return "[6.00 DW mul]";
    default: return "[]";
    }
}

} // namespace

std::string Convertir_TextePS(std::string_view texte, int maximum) {
    std::string converti;
    for (const char c : texte) {
        const bool echappe = c == '(' || c == ')' || c == '\\';
        // Room is checked for the escape and its character together: with a maximum of 3, "ab("
        // stops at "ab", while "abc" fits whole.
        if (Longueur(converti) + echappe >= maximum)
            break;
        if (echappe)
            converti += '\\';
        converti += static_cast<unsigned char>(c) > 127 ? ' ' : c;
    }
    return converti;
}

PagePS::PagePS(const FormatPapier& format, Boite etendue, bool poseSurLeBas) : demiPage_(format.DemiPage()) {
    if (std::max(etendue.Etendue().X, etendue.Etendue().Y) < EtendueMinimale)
        etendue = {etendue.Min - Point{1, 1}, etendue.Max + Point{1, 1}};
    const auto [dx, dy] = etendue.Etendue();
    const Point place = 2 * demiPage_ - RetraitDessin - RetraitHautDessin;
    // A flat side gets the largest scale, leaving the choice to the other; both cannot be flat
    // after the widening above.
    const double kx = dx < EtendueMinimale ? MaxReel : place.X / dx;
    const double ky = dy < EtendueMinimale ? MaxReel : place.Y / dy;

    EchellePS = std::min(kx, ky);
    MinPS = etendue.Min;
    // Only a layout that the width decides can sink: the drawing's centre lies above the page's.
    const Point centrage = EchellePS * etendue.Etendue() / 2 - demiPage_ + RetraitDessin;
    // The side that sets the scale fills the drawing and needs no shift. A negative shift raises
    // the layout, so capping it at 0 forbids sinking only.
    DecalagePS = kx > ky ? Point{centrage.X, 0} : Point{0, poseSurLeBas ? std::min(centrage.Y, 0.0) : centrage.Y};
}

Point PagePS::XYPS(Point p) const {
    return EchellePS * (p - MinPS) - demiPage_ + RetraitDessin - DecalagePS;
}

void PagePS::Couvrir(Point p) {
    couvert_.Inclure(p);
    const Point demiTrait{trait_ / 2, trait_ / 2};
    encre_.Fusionner_MinMax({XYPS(p) - demiTrait, XYPS(p) + demiTrait});
}

void PagePS::Mot(double nombre) {
    texte_ += ReelStr(nombre, DecimalesExport);
}

void PagePS::Mot(Point p) {
    Couvrir(p);
    const auto [x, y] = XYPS(p);
    Mot(x);
    texte_ += ' ';
    Mot(y);
}

// The text must not be empty, since substr(1) skips its first character. A line feed at the end
// yields one last empty line.
void PagePS::Lignes(std::string_view lignes) {
    // Not through std::views::split, which clang 14 cannot compile with libstdc++ 12.
    for (std::string_view reste = lignes.substr(1);;) {
        const std::size_t fin = reste.find('\n');
        Ligne(reste.substr(0, fin));
        if (fin == std::string_view::npos)
            return;
        reste.remove_prefix(fin + 1);
    }
}

void PagePS::Changer_StylePS(Pen plume) {
    if (plume.pattern != style_.pattern)
        Ligne(Tirets(plume.pattern), "SD");
    if (plume.thickness != style_.thickness) {
        Ligne(plume.thickness == 1 ? "LW" : "LW 7.00 mul", "SLW");
        trait_ = plume.thickness == 1 ? TraitPS : 7 * TraitPS;
    }
    style_ = plume;
}

// style_ is left as it was, so Ouvrir_Section must come before the next Changer_StylePS, which
// would compare with an outdated style.
void PagePS::Trait_Plein(double facteur) {
    Ligne("LW", ReelStr(facteur, 2), "mul SLW [] SD");
    trait_ = facteur * TraitPS;
}

void PagePS::Titre_Section(std::string_view nom) {
    Ligne("");
    Ligne("%", nom, ":");
    Ligne("%", StrChr('-', Longueur(nom) + 2));
}

void PagePS::Ouvrir_Section(std::string_view nom) {
    Titre_Section(nom);
    Ligne("LW SLW [] SD");
    style_ = {};
    trait_ = TraitPS;
}

} // namespace PostScript
