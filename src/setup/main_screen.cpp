/*
 * Shows twelve sample pieces in frames beside the menu, and tells which frame was clicked. An
 * index into the table of samples is the type number that every function here shares.
 * `Initialiser_Dessins` sets the scale first; `Tracer_Cadres` then turns the layout units into
 * pixels under that view and stores the frames. Until that is done, `Tracer_Case` and
 * `Case_Clickee` have no real rectangles to work on.
 */
#include "setup/main_screen.h"

#include "model/rail_building.h"
#include "model/track_drawing.h"
#include "platform/mouse.h"
#include "platform/settings.h"
#include "platform/version.h"
#include "platform/view.h"
#include "platform/windows.h"

inline namespace SETUPVDN {
namespace {

using enum TypeClasse;

constexpr std::string_view VersionSetupVDN = "SETUPVDN 1.11";
constexpr double EchelleDessins = 3;

// The frames stand in two columns; all in layout units.
struct Colonne {
    double gauche;
    double droite;
};
constexpr Colonne Premiere{-102, -60};
constexpr Colonne Seconde{-60, -15};
// The tops in the table go from 50 down to -50 in steps of 20, so each frame's bottom is the top
// of the one below. Heights grow upwards: the frame with its top at 10 ends at -10.
constexpr double HauteurCase = 20;
constexpr Point RetraitLegende{2, -2};

struct Exemple {
    TypeDonnee Donnee;
    Point PointRail;
    Colonne colonne;
    double haut;
};

// The first number is a length where the angle is 0 and a radius on a curve; crossed pieces have a
// length beside their angle.
constexpr ElementDonnee Tout_Droit{18, 0};
constexpr ElementDonnee A_Gauche{43.74, 24.283333333};
constexpr ElementDonnee A_Droite{A_Gauche.LongueurRayon, -A_Gauche.Angle};
constexpr ElementDonnee En_Croix{19.3, 30};

// The sample is also the model for a new piece: its class and its count of elements decide what
// the user is asked. The order need not follow the places on the screen: the eleventh entry stands
// at the foot of the first column.
const std::array<Exemple, MaxClasse> Exemples{{
    {{"Straight", Normal, Droit, {Tout_Droit}}, {-92, 40}, Premiere, 50},
    {{"Buffer", Heurtoir, Droit, {{9, 0}}}, {-88, 20}, Premiere, 30},
    {{"Curve-1", Normal, Courbe, {{43.74, 30}}}, {-92, -2}, Premiere, 10},
    {{"Curve-2", Normal, CourbeSpeciale, {Tout_Droit, A_Gauche}}, {-99, -22}, Premiere, -10},
    {{"Switch-2", Normal, AiguilSimple, {Tout_Droit, A_Droite}}, {-92, -40}, Premiere, -30},
    {{"Switch-3", Normal, AiguilCourbe1, {{7.74, 0}, {36, -30}, {43.74, -30}}}, {-50, 42}, Seconde, 50},
    {{"Three-Way", Normal, AiguilTriple, {Tout_Droit, A_Droite, A_Gauche}}, {-48, 20}, Seconde, 30},
    {{"Junction", Normal, Jonction, {En_Croix, En_Croix}}, {-48, 0}, Seconde, 10},
    {{"Crossing", Normal, Croisement, {En_Croix, En_Croix}}, {-48, -20}, Seconde, -10},
    {{"Switch-4", Normal, AiguilCourbe2, {Tout_Droit, A_Gauche, A_Gauche, Tout_Droit}}, {-55, -45}, Seconde, -30},
    {{"Asymm. 3-Way", Normal, AiguilTripleAsym, {{36, 0}, A_Gauche, Tout_Droit, A_Droite}}, {-100, -60}, Premiere, -50},
    {{"Uncoupler", Normal, RailDroitSpecial, {Tout_Droit}}, {-47, -60}, Seconde, -50},
}};

/// In pixels, since every preview changes the view.
std::array<Rect, MaxClasse> CaseRail;

void Ecrire_Titres() {
    Ecrire_TexteCentre("* " + std::string(VersionSetupVDN) + "   (for " + VersionVELDORAN() + ") *", 1);
    Ecrire_TexteCentre("*  A tool to create a Track's Database (DAT file)   *", 2);
    Ecrire_TexteCentre("* " + Texte_Distribution() + ", " + Texte_Auteurs() + " *", 3);
}

void Ecrire_Menu() {
    constexpr int colonne = 45;
    Ecrire_Texte("1. Create a new DAT File.", {12, colonne});
    Ecrire_Texte("2. Add data in a DAT File.", {14, colonne});
    Ecrire_Texte("3. Change Configuration File.", {16, colonne});
    Ecrire_Texte("4. Need some Help...", {18, colonne});
    Ecrire_Texte("5. Return to OS.", {20, colonne});
}

} // namespace

// `type` must be below `MaxClasse`, as nothing checks it. The reference stays valid, since the
// table is constant and static.
const TypeDonnee& Donnee_Type(std::size_t type) {
    return Exemples[type].Donnee;
}

void Initialiser_Dessins() {
    Definir_Echelle(EchelleDessins);
    for (const Exemple& exemple : Exemples)
        Tracer_Rail(Construire_Rail(exemple.Donnee, {exemple.PointRail}), Couleurs_Normales());
}

void Tracer_Cadres() {
    for (std::size_t type = 0; type < MaxClasse; ++type) {
        const Exemple& exemple = Exemples[type];
        const Point coin{exemple.colonne.gauche, exemple.haut};
        const auto [x1, y1] = Scrn(coin);
        const auto [x2, y2] = Scrn({exemple.colonne.droite, exemple.haut - HauteurCase});
        CaseRail[type] = {x1, y1, x2, y2};
        // This also makes the whole screen the view port, which the legend and the titles after it
        // rely on.
        Tracer_Case(type, Reglages.CouleurCadre);
        Ecran.text(Scrn(coin + RetraitLegende), exemple.Donnee.Reference, Reglages.CouleurCadre);
    }
    Ecrire_Titres();
    Ecrire_Menu();
}

void Tracer_Case(std::size_t type, Couleur couleur) {
    Ecran_Total();
    Ecran.rectangle(CaseRail[type], {couleur});
}

// Neighbouring frames share a border line, so a click on it must belong to neither; hence the
// inset of 1.
std::optional<std::size_t> Case_Clickee() {
    for (std::size_t type = 0; type < MaxClasse; ++type)
        if (Domaine_Clicke(CaseRail[type].inset(1)))
            return type;
    return std::nullopt;
}

} // namespace SETUPVDN
