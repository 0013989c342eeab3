/*
 * Writes the layout as a DXF text, a sequence of group codes each followed by its value. DessinDXF
 * gathers that text: its Groupes method formats the pairs, and the methods for lines, circles and
 * arcs are built on it. Free functions walk the model and hand shapes to it, section by section.
 * Document_DXF fixes the order of the sections, and takes the finished text out at the end. The
 * choice between 2D and 3D is made once, in the constructor, and shows up in the Z written by
 * Point_Espace.
 */
#include "export/dxf.h"

#include "export/track_marks.h"
#include "model/accessories.h"
#include "model/baseboard.h"
#include "model/flex_track.h"
#include "model/layout.h"
#include "model/rails.h"
#include "platform/text.h"
#include "platform/version.h"

#include <algorithm>
#include <numeric>

inline namespace DXF {
namespace {

/// What the value of a group is. The Y and the Z of a point come 10 and 20 after its X.
enum Code {
    Genre = 0,
    Valeur = 1,
    Nom = 2,
    Description = 3,
    TypeLigne = 6,
    Style = 7,
    Couche = 8,
    Variable = 9,
    Point1 = 10,
    Point2 = 11,
    Epaisseur = 39,
    Mesure = 40,
    Tiret = 49,
    AngleDebut = 50,
    AngleFin = 51,
    Teinte = 62,
    Entier = 70,
    Alignement = 72,
    NbreTirets = 73,
    Commentaire = 999,
};

/// The flag of a table entry that is in use.
constexpr int Reference = 64;

// A line type of the file, found through `motif`, the pattern of the pen it stands for.
struct Trait {
    std::uint16_t motif;
    std::string_view nom;
    std::string_view description;
    Suite<double, 4> tirets; ///< a gap is negative, a dot 0
};

// Looked up in two ways: by pen pattern for an entity, and by position for a layer, where layer k
// takes the line type at k. It must keep as many entries as CouleurDXF, since one count announces
// both tables.
const std::array<Trait, 4> TypeLigneDXF{{
    {LignePleine, "CONTINUOUS", "Solid line", {}},
    {LignePointillee, "DOTTED", "Dotted line", {0, -0.25}},
    {LigneDouble, "DASHDOTTED", "Dashed line", {0.5, -0.25, 0, -0.25}},
    {LigneCoupee, "LARGEDOTTED", "Large-dotted line", {0.5, -0.25}},
}};

/// Of the layers, whose names are their numbers.
constexpr std::array CouleurDXF{7, 1, 2, 3};
constexpr int CoucheVoies = 0;

/// What an entity is drawn with.
struct Aspect {
    int couche = CoucheVoies;
    int couleur = 0;
    Pen plume;

    // Swaps the pen but keeps the layer and the colour, so a constant aspect can serve tracks of
    // differing status.
    constexpr Aspect Avec(Pen autre) const { return {couche, couleur, autre}; }
};

constexpr Aspect AspectPlanche{1, 1, PlumePlanche};
constexpr Aspect AspectAccessoire{2, 2};
constexpr Aspect AspectFlexible{CoucheVoies, 3};
constexpr Aspect AspectRail{CoucheVoies, 7};

class DessinDXF {
public:
    explicit DessinDXF(bool enRelief) : DXF3D(enRelief) {}

    /// Codes, each followed by its value.
    void Groupes(int code, const auto& valeur, const auto&... suite) {
        const std::string numero = NumStr(code);
        // Right-aligns the code on three characters, so 0 becomes "  0" and 62 becomes " 62". A
        // code of more than three digits would make the subtraction wrap around.
        texte_.append(3 - numero.size(), ' ').append(numero).append(_RC).append(En_Texte(valeur)).append(_RC);
        if constexpr (sizeof...(suite) > 0)
            Groupes(suite...);
    }

    // X and Y go under codes ten apart: Point1 gives 10 and 20, Point2 gives 11 and 21.
    void Point_Plan(Code code, Point p) { Groupes(code, p.X, code + 10, p.Y); }

    void Point_Espace(Code code, Point p) {
        Point_Plan(code, p);
        // The Z follows as code 30 or 31, and as 0.0 rather than 0 so that it gets the format of a
        // real.
        if (DXF3D)
            Groupes(code + 20, 0.0);
    }

    void Ecrire_LigneDXF(const Aspect& aspect, Segment segment) {
        Ecrire_CoucheStyleDXF("LINE", aspect);
        Point_Espace(Point1, segment.A);
        Point_Espace(Point2, segment.B);
    }

    void Ecrire_PolygoneDXF(const Aspect& aspect, std::span<const Point> coins) {
        // The remainder brings the last corner back to the first: three corners give 0-1, 1-2 and
        // 2-0. With two, the same line is drawn there and back.
        for (std::size_t i = 0; i < coins.size(); ++i)
            Ecrire_LigneDXF(aspect, {coins[i], coins[(i + 1) % coins.size()]});
    }

    // An arc begins with the same groups as a circle, hence the `genre` parameter; Ecrire_ArcDXF
    // then appends the two angles.
    void Ecrire_CercleDXF(const Aspect& aspect, const Cercle& cercle, std::string_view genre = "CIRCLE") {
        Ecrire_CoucheStyleDXF(genre, aspect);
        Point_Espace(Point1, cercle.Centre);
        Groupes(Mesure, cercle.Rayon);
    }

    void Ecrire_ArcDXF(const Aspect& aspect, const Cercle& cercle, AnglesArc angles) {
        Ecrire_CercleDXF(aspect, cercle, "ARC");
        Groupes(AngleDebut, angles.debut, AngleFin, angles.fin);
    }

    // Moves the text out, so it can be called just on an object that is being given up.
    std::string Texte() && { return std::move(texte_); }

private:
    static std::string_view En_Texte(std::string_view texte) { return texte; }
    static std::string En_Texte(int nombre) { return NumStr(nombre); }
    static std::string En_Texte(double nombre) { return ReelStr(nombre, DecimalesExport); }

    // Opens an entity, and so must come before its points and measures.
    void Ecrire_CoucheStyleDXF(std::string_view genre, const Aspect& aspect) {
        const double epaisseur = aspect.plume.thickness;
        // The result is used without a test for the end: a pen's pattern has to be one listed in
        // TypeLigneDXF.
        const auto trait = std::ranges::find(TypeLigneDXF, aspect.plume.pattern, &Trait::motif);
        Groupes(Genre, genre, Couche, aspect.couche, TypeLigne, trait->nom);
        // Both branches write the same two groups; the layer decides merely which comes first.
        if (aspect.couche == CoucheVoies)
            Groupes(Epaisseur, epaisseur, Teinte, aspect.couleur);
        else
            Groupes(Teinte, aspect.couleur, Epaisseur, epaisseur);
    }

    const bool DXF3D;
    std::string texte_;
};

void Ecrire_EnteteDXF(DessinDXF& dessin) {
    const auto [min, max] = MinMax_Reseau(false);
    dessin.Groupes(Genre, "SECTION", Nom, "HEADER", Variable, "$EXTMIN");
    dessin.Point_Espace(Point1, min);
    dessin.Groupes(Variable, "$EXTMAX");
    dessin.Point_Espace(Point1, max);
    dessin.Groupes(Variable, "$LIMMIN");
    // The limits are plane points in DXF, without a Z even in a 3D file, unlike the extents above.
    dessin.Point_Plan(Point1, min);
    dessin.Groupes(Variable, "$LIMMAX");
    dessin.Point_Plan(Point1, max);
    dessin.Groupes(Variable, "$TEXTSTYLE", Style, "STANDARD");
    dessin.Groupes(Variable, "$TEXTSIZE", Mesure, 80.0);
    dessin.Groupes(Variable, "$PLINEWID", Mesure, 0.035);
    dessin.Groupes(Variable, "$LTSCALE", Mesure, 1.0);
    dessin.Groupes(Variable, "$COORDS", Entier, 1);
    dessin.Groupes(Variable, "$CELTYPE", TypeLigne, "BYLAYER");
    dessin.Groupes(Variable, "$CLAYER", Couche, CoucheVoies);
    dessin.Groupes(Variable, "$CECOLOR", Teinte, 7);
    dessin.Groupes(Variable, "$MENU", Valeur, "acad");
    dessin.Groupes(Genre, "ENDSEC");
}

void Ecrire_TablesDXF(DessinDXF& dessin) {
    constexpr int nombre = CouleurDXF.size();
    // DXF wants the character's code as a number, so the int type matters: 65 is written, not the
    // letter.
    constexpr int aligne = 'A';
    dessin.Groupes(Genre, "SECTION", Nom, "TABLES");
    dessin.Groupes(Genre, "TABLE", Nom, "LTYPE", Entier, nombre);
    for (const auto& [motif, nom, description, tirets] : TypeLigneDXF) {
        // Length of one repeat of the pattern, gaps counted as positive: 0.5, -0.25, 0, -0.25 add
        // up to 1. The solid line has no dashes and gets 0.
        const double periode = std::accumulate(tirets.begin(), tirets.end(), 0.0,
                                               [](double somme, double tiret) { return somme + std::abs(tiret); });
        dessin.Groupes(Genre, "LTYPE", Nom, nom, Entier, Reference, Description, description);
        // The cast to int selects an overload of En_Texte; a size_t would be ambiguous between int
        // and double.
        dessin.Groupes(Alignement, aligne, NbreTirets, static_cast<int>(tirets.size()), Mesure, periode);
        for (const double tiret : tirets)
            dessin.Groupes(Tiret, tiret);
    }
    dessin.Groupes(Genre, "ENDTAB");
    dessin.Groupes(Genre, "TABLE", Nom, "LAYER", Entier, nombre);
    // The index is the layer's name, the same number that Aspect::couche writes into the entities.
    for (int k = 0; k < nombre; ++k)
        dessin.Groupes(Genre, "LAYER", Nom, k, Entier, Reference, Teinte, CouleurDXF[k], TypeLigne,
                       TypeLigneDXF[k].nom);
    dessin.Groupes(Genre, "ENDTAB", Genre, "ENDSEC");
}

// A circle is written as such and a quadrilateral as four lines, plus its lamps if it is a signal.
// Any other form leaves nothing in the file.
void Ecrire_AccessoireDXF(DessinDXF& dessin, const TypeAccessoire& accessoire) {
    if (const auto* cercle = std::get_if<Cercle>(&accessoire.Forme))
        return dessin.Ecrire_CercleDXF(AspectAccessoire, *cercle);
    const auto* quadrilatere = std::get_if<Quadrilatere>(&accessoire.Forme);
    if (!quadrilatere)
        return;
    const Quadrilatere& coins = *quadrilatere;
    dessin.Ecrire_PolygoneDXF(AspectAccessoire, coins);
    if (accessoire.Est_Signal())
        for (const Cercle& lampe : Lampes_Signal(coins))
            dessin.Ecrire_CercleDXF(AspectAccessoire, lampe);
}

void Ecrire_FlexRailDXF(DessinDXF& dessin, const TypeFlexRail& flex) {
    // The straight distance between the ends sets the number of chords. It must be at least 1,
    // because points[1] and points[n - 1] are read below.
    const int n = Nombre_Cordes(Distance(flex.Debut, flex.Fin));
    const auto points = Points_FlexRail(flex, n);
    for (int i = 1; i <= n; ++i)
        dessin.Ecrire_LigneDXF(AspectFlexible.Avec(Mode_EpaisseurLigne(flex.Statut)), {points[i - 1], points[i]});
    // The tick at either end is derived from the chord that touches it, and keeps the default pen
    // whatever the status of the track.
    dessin.Ecrire_LigneDXF(AspectFlexible, Tick(flex.Debut, Ecart_Corde(flex.Debut, points[1])));
    dessin.Ecrire_LigneDXF(AspectFlexible, Tick(flex.Fin, Ecart_Corde(flex.Fin, points[n - 1])));
    dessin.Groupes(Commentaire, "--");
}

/// Two lines that meet at the middle of the curve.
void Ecrire_CourbeJonctionDXF(DessinDXF& dessin, const Aspect& aspect, const CourbeJonction& courbe) {
    // For ends (0, 0) and (10, 0) with the control point (5, 8), the ends' middle is (5, 0) and
    // the result (5, 4), which lies on the quadratic curve halfway along.
    const Point milieu = Milieu(Milieu(courbe.Debut, courbe.Fin), courbe.Controle);
    dessin.Ecrire_LigneDXF(aspect, {courbe.Debut, milieu});
    dessin.Ecrire_LigneDXF(aspect, {milieu, courbe.Fin});
}

void Ecrire_RailDXF(DessinDXF& dessin, const TypeRail& rail) {
    const Aspect aspect = AspectRail.Avec(Mode_EpaisseurLigne(rail.Statut));
    for (const Troncon& troncon : Troncons_Rail(rail)) {
        if (const TypeElement& element = *troncon.element; element.Courbe)
            dessin.Ecrire_ArcDXF(aspect, {element.Courbe->Centre, element.Courbe->Rayon}, Angles_Arc(element));
        else
            dessin.Ecrire_LigneDXF(aspect, {element.Debut, element.Fin});
        // A section without ticks yields an empty TicksTroncon, so both tests below fail and no
        // tick is drawn.
        const auto ticks = Ticks_Troncon(rail, troncon).value_or(TicksTroncon{});
        // The tick at the start has a thickness of its own, while the one at the end uses the
        // default pen.
        if (ticks.debut)
            dessin.Ecrire_LigneDXF(AspectRail.Avec({.thickness = ticks.epaisseurDebut}), *ticks.debut);
        if (ticks.fin)
            dessin.Ecrire_LigneDXF(AspectRail, *ticks.fin);
    }
    // A junction has curves besides its sections; they share the pen chosen from the rail's
    // status.
    if (rail.Classe == TypeClasse::Jonction)
        for (const CourbeJonction& courbe : Courbes_Jonction(rail))
            Ecrire_CourbeJonctionDXF(dessin, aspect, courbe);
}

void Ecrire_EntitesDXF(DessinDXF& dessin) {
    // Puts a comment group ahead of the objects of a list, then writes them one after the other
    // with `ecrire`.
    const auto section = [&](std::string_view nom, auto& liste, auto ecrire) {
        dessin.Groupes(Commentaire, nom);
        for (const auto& objet : liste)
            ecrire(dessin, objet);
    };
    dessin.Groupes(Genre, "SECTION", Nom, "ENTITIES");
    // A single point makes no edge, so the baseboard is left out until it has two.
    if (ListePointsPlanche.size() >= 2) {
        dessin.Groupes(Commentaire, "-- Planche");
        dessin.Ecrire_PolygoneDXF(AspectPlanche, ListePointsPlanche);
    }
    if (!Accessoires_Vide())
        section("-- Accessoires", ListeAccessoires, Ecrire_AccessoireDXF);
    if (!ListeFlexRails.empty())
        section("-- Flexibles", ListeFlexRails, Ecrire_FlexRailDXF);
    section("-- Rails", ListeRails, Ecrire_RailDXF);
    dessin.Groupes(Genre, "ENDSEC");
}

} // namespace

std::string Document_DXF(bool DXF3D) {
    const std::string LibelleDXF = DXF3D ? "-3D" : "-2D";
    DessinDXF dessin(DXF3D);
    dessin.Groupes(Commentaire, "-- DXF" + LibelleDXF + " File created by " + Decrypter(MonPrenomMonNom) + " (" +
                                    VersionVELDORAN() + ")");
    Ecrire_EnteteDXF(dessin);
    Ecrire_TablesDXF(dessin);
    // The section is present but empty, as the entities are written out in full and refer to no
    // block.
    dessin.Groupes(Genre, "SECTION", Nom, "BLOCKS", Genre, "ENDSEC");
    Ecrire_EntitesDXF(dessin);
    dessin.Groupes(Genre, "EOF");
    // The move is what allows the call to Texte, which accepts an expiring object alone.
    return std::move(dessin).Texte();
}

} // namespace DXF
