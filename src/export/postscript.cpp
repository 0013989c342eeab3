#include "export/postscript.h"

#include "export/postscript_objects.h"
#include "model/layout.h"
#include "platform/version.h"

inline namespace PostScript {
namespace {

/// From the frame's corner to the start of the title.
constexpr double RetraitTitre = 0.175 * CentimetrePS;

constexpr std::string_view Prologue = R"(
%%Orientation: Landscape
%%Pages: 1
%%EndComments

%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
% To increase linewidth, increase /LW %
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
/LW { 0.20 } bind def

%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
% To increase dashwidth, increase /DW %
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
/DW { 0.30 } bind def

% Definitions :
% -------------
/NP { newpath } bind def
/MT { moveto } bind def
/LT { lineto } bind def
/CT { curveto } bind def
/CP { closepath } bind def
/S { stroke } bind def
/SLW { setlinewidth } bind def
/SD { 0 setdash } bind def
/SG { setgray } bind def
/F { fill } bind def
/A { arc } bind def
)";

constexpr std::string_view Epilogue = R"(

showpage

% End of PostScript File
)";

void Ecrire_EntetePS(PagePS& page, const FormatPapier& format, std::string_view titre) {
    page.Ligne("%!PS-Adobe-3.0");
    page.Ligne("%%Title:", VersionVELDORAN(), "(PostScript)");
    page.Ligne("%%Creator:", Decrypter(MonPrenomMonNom), "-", Decrypter(MaVilleMonPays));
    page.Lignes(Prologue);
    page.Ligne("% Mise en page :", format.nom);
    page.Ligne("% --------------");
    page.Ligne(format.DemiPage().Y, format.DemiPage().X, "translate 90.0 rotate 1.0 1.0 scale");
    page.Ligne("0 setlinecap 2 setlinejoin");
    page.Ligne("LW SLW [] SD");

    const auto [x, y] = format.Cadre();
    page.Ligne("NP", -x, -y + CartouchePS, "MT");
    page.Ligne(x, -y + CartouchePS, "LT S");
    page.Ligne("NP", -x, -y, "MT");
    page.Ligne(-x, y, "LT");
    page.Ligne(x, y, "LT");
    page.Ligne(x, -y, "LT");
    page.Ligne("CP clip S");
    page.Ligne("/Times-Roman findfont 20.0 scalefont setfont");
    page.Ligne(-x + RetraitTitre, -y + RetraitTitre, "MT", '(' + Convertir_TextePS(titre, MaxChaine - 1) + ") show");
}

PagePS Ecrire_PagePS(const FormatPapier& format, std::string_view titre, const Boite& etendue, bool poseSurLeBas) {
    PagePS page(format, etendue, poseSurLeBas);
    Ecrire_EntetePS(page, format, titre);
    Ecrire_ObjetsPS(page);
    page.Lignes(Epilogue);
    return page;
}

/// Whether the ink keeps off the frame and the title's strip, and off their lines.
bool Encre_Libre(const FormatPapier& format, const PagePS& page) {
    const Point demiTrait{TraitPS / 2, TraitPS / 2};
    const Boite libre{Point{-format.Cadre().X, CartouchePS - format.Cadre().Y} + demiTrait, format.Cadre() - demiTrait};
    return libre.Contient(page.Encre().Min) && libre.Contient(page.Encre().Max);
}

} // namespace

std::string Document_PostScript(const FormatPapier& format, std::string_view titre) {
    // The layout's extent leaves out the width of the track, the bulge of its arcs and the room that texts take in the
    // page's face. The gap round the drawing mostly holds them; where it does not, the extent takes them in.
    Boite etendue = MinMax_Reseau(true);
    PagePS page = Ecrire_PagePS(format, titre, etendue, false);
    if (Encre_Libre(format, page))
        return std::move(page).Texte();

    etendue.Fusionner_MinMax(page.Couvert());
    page = Ecrire_PagePS(format, titre, etendue, false);
    // Centred on the page, whose centre lies below the drawing's, a layout nearly as tall as the drawing may still
    // sink to the strip.
    if (!Encre_Libre(format, page))
        page = Ecrire_PagePS(format, titre, etendue, true);
    return std::move(page).Texte();
}

} // namespace PostScript
