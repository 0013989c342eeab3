/*
 * Creates, reshapes, moves and deletes the workbench, whose outline is the list of vertices
 * `ListePointsPlanche`. An empty list means that there is no bench: the menu offers the two
 * creating commands only then, and the other changes only when there is one. A polygon being drawn
 * and a bench being dragged are shown in exclusive-or, and a redraw of the plan follows.
 */
#include "editor/bench_menu.h"

#include "editor/dialogs.h"
#include "editor/editing_menu.h"
#include "editor/mouse_tracking.h"
#include "editor/viewing.h"
#include "model/baseboard.h"
#include "model/catalogue.h"
#include "model/layout.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/text.h"
#include "platform/view.h"

inline namespace IcoPlanche {
namespace {

void Creer_PlancheRectangle() {
    const auto cotes = Demander_Cotes("RECTANGULAR BENCH", "Bench", 9);
    if (!cotes)
        return;
    const auto [x, y] = *cotes / 2;
    // Sides of 200 and 100 give x = 100 and y = 50: corners around (0, 0), which the translation
    // then brings to the centre of the work area.
    ListePointsPlanche = {{-x, y}, {x, y}, {x, -y}, {-x, -y}};
    Translater_Planche(Centre_Reel());
    Cadrage_Echelle(false);
}

/// While the outline is drawn, its last point follows the mouse. The first edge runs level, to the right.
void Deplacer_PointFlottant() {
    auto& points = ListePointsPlanche;
    Pixel pixel = Click;
    // With the first point at pixel (100, 80), a mouse at (150, 95) gives (150, 80), and one at
    // (60, 95) gives (100, 80). The mouse is put there too, so that it stays on the edge.
    if (points.size() == 2) {
        const Pixel premier = Scrn(points.front());
        pixel = {std::max(pixel.x, premier.x), premier.y};
        Placer_Souris(pixel);
    }
    // Where the position is not valid, the point keeps its last place.
    if (Point_Valide(Reel(pixel)))
        points.back() = Reel(pixel);
    if (points.size() < 2)
        return;
    const Point arete = points.back() - points[points.size() - 2];
    Afficher_DerniereLigne(StrTab("dL=" + ReelStr(Distance({}, arete), 2) + " " + Catalogue.UniteMesure +
                                      " | dT=" + ReelStr(RadDeg(ArcTangente(arete)), 1) + SigneDegre,
                                  24),
                           Champ::Titre);
}

/// The first edge stays solid: in exclusive-or, the closing edge would cancel it while the two coincide.
void Tracer_Esquisse() {
    Tracer_Planche(ModeBit::Xor);
    const EtatGraphique etat(ModeBit::Copie);
    if (ListePointsPlanche.size() > 2)
        Line_Scrn(ListePointsPlanche[0], ListePointsPlanche[1], PlumePlanche);
}

/// True when the outline was finished.
bool Tracer_Sommets() {
    auto& points = ListePointsPlanche;
    for (;;) {
        Deplacer_PointFlottant();
        // The last point is still floating, so more than three points means at least three fixed
        // ones, enough for a closed outline.
        const FinSuivi fin = Suivre_Souris(
            {.tracer = Tracer_Esquisse, .deplacer = Deplacer_PointFlottant, .espaceValide = points.size() > 3});
        if (fin == FinSuivi::Echap || fin == FinSuivi::Espace)
            return fin == FinSuivi::Espace;
        // A click on the plan fixes the floating point by adding a copy, which floats in turn.
        // Otherwise the loop goes on with the same point.
        if (Click_SurPlan())
            points.push_back(points.back());
    }
}

void Creer_PlanchePolygone() {
    Fenetre_Info("* Give approximate shape, then choose \"Edit Measures\" *");
    const auto invite = Inviter("Point [MOUSE] / Finish [SPACE] / Cancel [ESC]");
    const FormeSouris forme(Souris_Forme_Cible);
    Vider_Entrees(); // also reads `Click` anew: it was last taken from the corner of the box
    ListePointsPlanche = {Centre_Reel()};
    // Drops the point that was still floating: four points at the end leave a triangle.
    if (Tracer_Sommets())
        ListePointsPlanche.pop_back();
    else
        ListePointsPlanche.clear();
    Tracer_Reseau(true);
}

void Marquer_Sommet(Point sommet, std::string_view lettre) {
    if (!Point_Valide(sommet))
        return;
    Ecran.bar(Rect{}.inset(-5).moved(Scrn(sommet)), CouleurPlanche);
    Ecran.text(Scrn(sommet) + Pixel{0, 1}, lettre, Reglages.CouleurFond, Anchor::centre);
}

/// Puts C at a typed length from B, and at a typed angle from A.
void Editer_Sommet(Point a, Point b, Point& c) {
    const auto entrer = [](const std::string& invite, Couleur couleur, double valeur) {
        return Entrer_DerniereLigne(invite, {couleur, Reglages.CouleurFond}, 10, ReelStr(valeur, 2)).value_or("");
    };
    // Epsilon stands in for a length of 0 when B and C coincide.
    const auto longueur =
        Lire_Grandeur(entrer("Enter BC length [" + Catalogue.UniteMesure + "] : ", Reglages.CouleurCadre,
                             std::max(Distance(b, c), Epsilon)));
    if (!longueur)
        return;
    const auto angle = Lire_Reel(entrer(std::string("Enter ABC angle [") + SigneDegre + "] : ", CouleurPlanche,
                                        RadDeg(ArcTangente(c - b) - ArcTangente(a - b))));
    // Turns A about B by the angle and scales its distance to the typed length: with AB = 100, a
    // length of 50 gives a ratio of 0.5. Epsilon avoids a division by zero when A and B coincide.
    // C changes only here, so a cancel at the angle also drops the new length.
    if (angle)
        c = Similitude(b, DegRad(NormDeg(*angle)), *longueur / std::max(Distance(a, b), Epsilon), a);
}

void Editer_MesuresPlanche() {
    auto& points = ListePointsPlanche;
    Vider_Entrees();
    for (;;) {
        const auto invite = Inviter("Change vertex [MOUSE] / Validate [SPACE]");
        const auto touche = Attendre_Touche_Ou_Clic();
        if (touche == _Espace)
            return;
        // Keys other than space, and clicks away from a vertex, only ask again.
        const auto rang = touche ? std::nullopt : Planche::Chercher(Reel(Click));
        if (!rang)
            continue;
        // The clicked vertex is B, between its neighbours on the closed outline: of four vertices,
        // rank 0 gives A = 3 and C = 1. Adding the size first keeps the unsigned rank from going
        // below 0.
        const Point a = points[(*rang + points.size() - 1) % points.size()];
        const Point b = points[*rang];
        // A reference, unlike A and B: this vertex is the one that moves.
        Point& c = points[(*rang + 1) % points.size()];
        Marquer_Sommet(a, "A");
        Marquer_Sommet(b, "B");
        Marquer_Sommet(c, "C");
        Editer_Sommet(a, b, c);
        Rafraichir_Ecran();
    }
}

void Deplacer_Planche() {
    Cadrage_Echelle(false);
    {
        // The outline is put back at the end of the block. Until then it is empty, so the plan is
        // redrawn without the bench and the exclusive-or outline does not fall on a fixed image of
        // itself.
        const auto planche = Conserver(ListePointsPlanche);
        ListePointsPlanche.clear();
        Tracer_Reseau(true);
    }
    Glisser({.invite = "Rotate [+,-] / Validate [SPACE or MOUSE]",
             .centre = Rectangle_Planche().Centre(),
             .tracer = [] { Tracer_Planche(ModeBit::Xor); },
             .translater = Translater_Planche,
             .tourner = Tourner_Planche,
             .echapAnnule = false});
    Tracer_Reseau(true);
}

void Confirmer_DestructionPlanche() {
    if (!Confirmer("delete the Workbench ?"))
        return;
    ListePointsPlanche.clear();
    Tracer_Reseau(true);
}

} // namespace

void Traitement_Planche(char& Id) {
    const Condition tracee = std::not_fn(Planche_Vide);
    const std::vector<Commande> commandes{
        Commande_Aide("BENCH"),
        Commande_Retour(Aller(Id, idTraceur)),
        {.nom = "~Rectangular Bench", .touche = _AltR, .actif = Planche_Vide, .action = Creer_PlancheRectangle},
        {.nom = "~Complex Bench", .touche = _AltC, .actif = Planche_Vide, .action = Creer_PlanchePolygone},
        {.nom = "Edit ~Measures", .touche = _AltM, .actif = tracee, .action = Editer_MesuresPlanche},
        {.nom = "Mo~ve", .touche = _AltV, .actif = tracee, .action = Deplacer_Planche},
        {.nom = "~Delete", .touche = _AltD, .actif = tracee, .action = Confirmer_DestructionPlanche},
    };
    Traiter_MenuEdition(Id, {.titre = Titre_Fixe("<WORKBENCH> Menu"), .commandes = commandes});
}

} // namespace IcoPlanche
