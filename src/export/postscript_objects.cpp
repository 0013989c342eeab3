/*
 * Writes the layout's objects as PostScript commands on a PagePS. Ecrire_ObjetsPS goes through the
 * lists in turn, and the function for each kind passes layout points to Ligne, which converts them
 * and counts them as drawn on; ink that reaches beyond the written points is reported with
 * Couvrir. The line style is state held by the page: the functions for track set it for their own
 * lines and leave it thin and solid for the next object.
 */
#include "export/postscript_objects.h"

#include "export/postscript_text.h"
#include "export/track_marks.h"
#include "model/accessories.h"
#include "model/annotations.h"
#include "model/baseboard.h"
#include "model/flex_track.h"
#include "model/rails.h"
#include "model/track_drawing.h"

inline namespace PostScript {
namespace {

// EntTXT expects the string, the angle and the centre on the stack, in the order
// Ecrire_AnnotationPS writes them. It leaves the string and the offset of its start, and a gsave
// still open: TXTNORM and TXTENC each close it with their grestore, so EntTXT must not be called
// alone.
constexpr std::string_view DefinitionsAnnotations = R"(
/TI { /Times-Italic findfont } bind def
/SFSF { scalefont setfont } bind def
/H 0 def /V 90 def
/LargCara { (X) stringwidth pop 2.5 div } bind def
/EntTXT
{ gsave translate rotate dup stringwidth pop 2 div neg
  NP 0 0 MT (p) false charpath flattenpath pathbbox
  pop sub neg exch pop 2 div neg } bind def

/TXTNORM
{ EntTXT MT show grestore } bind def

/TXTENC
{ EntTXT dup 2.2 mul 2 index LargCara sub exch 2 copy
  neg 1 index neg 1 index 2 copy neg NP MT LT LT LT
  CP S MT show grestore } bind def)";

/// The lines that track is drawn with: 1 is its left rail, -1 its right one, 0 its middle.
Suite<double, 2> Cotes() {
    return ModeTraceDoubleLigne ? Suite<double, 2>{1, -1} : Suite<double, 2>{0};
}

void Ecrire_SegmentPS(PagePS& page, Segment segment) {
    page.Ligne("NP", segment.A, "MT", segment.B, "LT S");
}

void Ecrire_PlanchePS(PagePS& page) {
    if (ListePointsPlanche.size() < 2)
        return;
    page.Titre_Section("Planche");
    // This width bypasses the page's record of its style. It lasts until the next Ouvrir_Section,
    // which surely comes, since the rails' section is written even when its list is empty.
    page.Trait_Plein(3.5);
    // The first corner gets MT and each later one LT; CP then draws the side back to the first.
    for (const char* trait = "MT"; const Point sommet : ListePointsPlanche)
        page.Ligne(sommet, std::exchange(trait, "LT"));
    page.Ligne("CP S");
}

void Ecrire_AnnotationPS(PagePS& page, const TypeAnnotation& annotation) {
    if (const auto* texte = std::get_if<Annotation>(&annotation.Forme)) {
        const auto [largeur, hauteur] = Rectangle_Annotation(annotation).Etendue();
        // The shorter side decides: a rectangle of 50 by 10 gives letters of size 8, in layout
        // units until LPS scales them.
        const double taille = 0.8 * std::min(largeur, hauteur);
        page.Ligne("TI", page.LPS(taille), "SFSF");
        page.Ligne('(' + Convertir_TextePS(texte->Texte) + ')', texte->Est_Vertical() ? "V" : "H", texte->Centre,
                   texte->Encadre != 0 ? "TXTENC" : "TXTNORM");
        // Printed at a size that follows the page's scale, a text takes the same room on the layout whatever that is.
        // A vertical one is turned a quarter to the left.
        const auto [min, max] = Boite_TextePS(texte->Texte, texte->Encadre != 0);
        // A quarter turn to the left takes (x, y) to (-y, x), so the corners must be rebuilt to
        // stay a lowest and a highest one: (-5, -2) and (5, 3) become (-3, -5) and (2, 5).
        const Boite place = texte->Est_Vertical() ? Boite{{-max.Y, min.X}, {-min.Y, max.X}} : Boite{min, max};
        page.Couvrir(texte->Centre + taille * place.Min);
        page.Couvrir(texte->Centre + taille * place.Max);
    } else if (const auto* fleche = std::get_if<Fleche>(&annotation.Forme)) {
        const auto& [pointe, queue, barbe1, barbe2] = *fleche;
        page.Ligne("NP", pointe, "MT", queue, "LT", pointe, "MT", barbe1, "LT", pointe, "MT", barbe2, "LT CP S");
    }
}

/// A lamp of any other colour leaves no mark.
std::string Remplissage_Lampe(Couleur couleur) {
    switch (couleur) {
    case Violet: return "0.2 SG F ";
    case Rouge: return "0.4 SG F ";
    case Vert: return "0.6 SG F ";
    case Jaune: return "0.8 SG F ";
    // With no fill the circle's path stays unpainted, and the NP of the next shape drops it.
    default: return "";
    }
}

void Ecrire_CerclePS(PagePS& page, const Cercle& cercle, std::string_view suite) {
    page.Ligne("NP", cercle.Centre, page.LPS(cercle.Rayon), "0 360 A", suite);
    // Ligne has noted only the centre, so the corners of the square round the circle are added by
    // hand.
    const Point rayon{cercle.Rayon, cercle.Rayon};
    page.Couvrir(cercle.Centre - rayon);
    page.Couvrir(cercle.Centre + rayon);
}

void Ecrire_AccessoirePS(PagePS& page, const TypeAccessoire& accessoire) {
    if (const auto* cercle = std::get_if<Cercle>(&accessoire.Forme))
        return Ecrire_CerclePS(page, *cercle, "CP S");
    const auto* quadrilatere = std::get_if<Quadrilatere>(&accessoire.Forme);
    if (!quadrilatere)
        return;
    const Quadrilatere& coins = *quadrilatere;
    page.Ligne("NP", coins[0], "MT", coins[1], "LT", coins[2], "LT", coins[3], "LT CP S");
    if (accessoire.Est_Signal()) {
        const auto lampes = Lampes_Signal(coins);
        // The grey goes back to black after the fill, or the lines that follow would be printed
        // grey too.
        Ecrire_CerclePS(page, lampes[0], Remplissage_Lampe(accessoire.Couleur1) + "0.0 SG");
        Ecrire_CerclePS(page, lampes[1], Remplissage_Lampe(accessoire.Couleur2) + "0.0 SG");
    }
}

void Ecrire_FlexRailPS(PagePS& page, const TypeFlexRail& flex) {
    // The number of chords follows the length on the page, not on the layout, so it depends on the
    // paper's scale.
    const int n = Nombre_Cordes(Distance(page.XYPS(flex.Debut), page.XYPS(flex.Fin)));
    const auto points = Points_FlexRail(flex, n);
    // Chord k joins points k - 1 and k, so k runs from 1 to n and there must be n + 1 points.
    const auto ecart = [&](int corde) { return Ecart_Corde(points[corde - 1], points[corde]); };

    page.Changer_StylePS(Mode_EpaisseurLigne(flex.Statut));
    for (const double cote : Cotes()) {
        // The start has no chord before it and borrows the first one's offset; every later point
        // takes that of the chord ending there.
        page.Ligne("NP", flex.Debut + cote * ecart(1), "MT");
        for (int i = 1; i <= n; ++i)
            page.Ligne(points[i] + cote * ecart(i), "LT");
        page.Ligne("S");
    }
    // Back to a thin solid line first, so that the end ticks do not take on the track's dashes or
    // width.
    page.Changer_StylePS();
    const Segment debut = Tick(flex.Debut, ecart(1));
    const Segment fin = Tick(flex.Fin, ecart(n));
    page.Ligne("NP", debut.A, "MT", debut.B, "LT");
    page.Ligne(fin.A, "MT", fin.B, "LT S");
    page.Ligne("% ----------");
}

/// One line of a curved element, between the ends given.
void Ecrire_ArcPS(PagePS& page, const TypeElement& element, Segment bouts) {
    const auto& [angle, rayonMilieu, centre] = *element.Courbe;
    // PostScript's arc runs counterclockwise, so an element that turns the other way is drawn from
    // its end to its start.
    const auto [depart, arrivee] = angle > 0 ? bouts : Segment{bouts.B, bouts.A};
    // In double line each rail has a radius of its own, measured from its shifted end to the
    // centre.
    const double rayon = ModeTraceDoubleLigne ? Distance(depart, centre) : rayonMilieu;
    const auto [debut, fin] = Angles_Arc(element);
    // The centre is passed as two numbers, not as a Point: nothing is drawn there, and a wide
    // curve's distant centre would otherwise swell the covered area.
    const auto [x, y] = page.XYPS(centre);
    page.Ligne("NP", depart, "MT", x, y, page.LPS(rayon), debut, fin, "A", arrivee, "LT S");

    // An arc bulges furthest where it crosses an axis of its circle.
    for (const double axe : {0, 90, 180, 270})
        if (NormDeg(axe - debut) < std::abs(angle))
            page.Couvrir(centre + rayon * Unitaire(DegRad(axe)));
}

void Ecrire_MarqueurPS(PagePS& page, const TypeElement& element) {
    const auto [a, b, c, d] = Marque_Speciale(element);
    page.Ligne("NP", a, "MT", b, "LT");
    page.Ligne(c, "LT", d, "LT");
    // The outline a, b, c, d, a runs on along one diagonal to c; the other diagonal is a separate
    // stroke.
    page.Ligne(a, "LT", c, "LT S");
    Ecrire_SegmentPS(page, {d, b});
}

void Ecrire_ElementPS(PagePS& page, const TypeRail& rail, const Troncon& troncon) {
    const TypeElement& element = *troncon.element;
    page.Changer_StylePS(Mode_EpaisseurLigne(rail.Statut));
    for (const double cote : Cotes()) {
        const Segment bouts{element.Debut + cote * Ecart_Debut(element), element.Fin + cote * Ecart_Fin(element)};
        if (element.Courbe)
            Ecrire_ArcPS(page, element, bouts);
        else
            Ecrire_SegmentPS(page, bouts);
    }

    const auto ticks = Ticks_Troncon(rail, troncon);
    // Without ticks there is no marker either, but the style still has to be restored.
    if (!ticks)
        return page.Changer_StylePS();
    if (Est_Special(rail.Classe))
        Ecrire_MarqueurPS(page, element);
    // Only the start tick may be thick, and its pattern is the default one whatever the track's
    // status.
    page.Changer_StylePS({.thickness = ticks->epaisseurDebut});
    if (ticks->debut)
        Ecrire_SegmentPS(page, *ticks->debut);
    page.Changer_StylePS();
    if (ticks->fin)
        Ecrire_SegmentPS(page, *ticks->fin);
}

/// A parabola, written as the cubic curve that it also is.
void Ecrire_CourbeJonctionPS(PagePS& page, const CourbeJonction& courbe, Point ecartGauche, ModeLigne statut) {
    page.Changer_StylePS(Mode_EpaisseurLigne(statut));
    for (const double cote : Cotes()) {
        const Point debut = courbe.Debut + cote * ecartGauche;
        const Point controle = courbe.Controle + cote * ecartGauche;
        const Point fin = courbe.Fin + cote * ecartGauche;
        // Each inner point lies two thirds of the way from an end to the parabola's control point:
        // for (0, 0), (3, 6) and (6, 0) they are (2, 4) and (4, 4). They count as drawn on
        // although no ink reaches them; the curve stays within the hull of its four points, so the
        // covered box can only be too large.
        page.Ligne("NP", debut, "MT", (debut + 2 * controle) / 3, (fin + 2 * controle) / 3, fin, "CT S");
    }
    page.Changer_StylePS();
}

void Ecrire_RailPS(PagePS& page, const TypeRail& rail) {
    for (const Troncon& troncon : Troncons_Rail(rail))
        Ecrire_ElementPS(page, rail, troncon);
    if (rail.Classe == TypeClasse::Jonction)
        for (std::size_t i = 0; const CourbeJonction& courbe : Courbes_Jonction(rail))
            Ecrire_CourbeJonctionPS(page, courbe, Ecart_Debut(rail.Element[i++]), rail.Statut);
}

void Ecrire_SectionPS(PagePS& page, std::string_view nom, auto& liste, auto ecrire) {
    page.Ouvrir_Section(nom);
    for (const auto& objet : liste)
        ecrire(page, objet);
}

} // namespace

void Ecrire_ObjetsPS(PagePS& page) {
    Ecrire_PlanchePS(page);
    if (!Annotations_Vide()) {
        // The procedures must be defined on the page before the first annotation calls them.
        page.Titre_Section("Initialisation des Annotations");
        page.Lignes(DefinitionsAnnotations);
        Ecrire_SectionPS(page, "Annotations", ListeAnnotations, Ecrire_AnnotationPS);
    }
    if (!Accessoires_Vide())
        Ecrire_SectionPS(page, "Accessoires", ListeAccessoires, Ecrire_AccessoirePS);
    if (!ListeFlexRails.empty())
        Ecrire_SectionPS(page, "Flexibles", ListeFlexRails, Ecrire_FlexRailPS);
    Ecrire_SectionPS(page, "Rails", ListeRails, Ecrire_RailPS);
}

} // namespace PostScript
