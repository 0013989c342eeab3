/*
 * Changes which part of the layout shows and at what scale, then has it redrawn. The commands set
 * the shared view state (scale, translation, grid flag) before they call Tracer_Reseau. Those that
 * move the view or fit it to a box end in Montrer_NouvelleVue, which also puts the mouse back at
 * the centre of the screen.
 */
#include "editor/viewing.h"

#include "editor/dialogs.h"
#include "editor/editing_menu.h"
#include "editor/laying.h"
#include "editor/mouse_tracking.h"
#include "model/contacts.h"
#include "model/current_rail.h"
#include "model/layout.h"
#include "platform/mouse.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/view.h"

inline namespace Touches {
namespace {

void Montrer_NouvelleVue() {
    Tracer_Reseau(true);
    Placer_Souris(Centre_Scrn());
}

} // namespace

void Changer_Echelle(int pas) {
    Definir_Echelle(Echelle + pas * Reglages.PasEchelle);
    Tracer_Reseau(true);
}

void Deplacer_Vue(Point sens) {
    // With sens.X at 1 and a work area 300 layout units wide, TransX drops by 100.
    TransX -= sens.X * LReel(XScrnMax - XScrnMin) / 3;
    TransY -= sens.Y * LReel(YScrnMax - YScrnMin) / RatioAspect / 3;
    Montrer_NouvelleVue();
}

bool Translation_Souris() {
    if (!Click_SurPlan())
        return false;
    Centrer_Vue(Reel(Click));
    Montrer_NouvelleVue();
    return true;
}

bool Cadrage_Rail() {
    if (!Exiger_RailCourant())
        return false;
    Centrer_Vue(PointCourant.Position);
    Montrer_NouvelleVue();
    return true;
}

void Cadrage_Echelle(bool avecFeedbacks) {
    // The size of texts depends on the scale, so it takes a few passes to settle.
    for (int passe = 0; passe < 3; ++passe) {
        // Measured again on each pass, because Cadrer_Vue has just changed the scale that the box
        // depends on.
        Boite boite = MinMax_Reseau(true);
        if (avecFeedbacks)
            boite.Fusionner_MinMax(MinMax_Feedbacks());
        Cadrer_Vue(boite);
    }
    Montrer_NouvelleVue();
}

bool Cadrage_Manuel() {
    // The factor 1.0 forces a real division; two integers would give 0 for an area wider than
    // high.
    const double proportion = 1.0 * (YScrnMax - YScrnMin) / (XScrnMax - XScrnMin);
    const auto boite = Choisir_Rectangle(Reglages.CouleurCadre, [&](Pixel premier, Pixel second) {
        // The rectangle keeps the shape of the work area, and the cursor stays on its corner.
        const Pixel coin{Click.x, premier.y + Arrondi((Click.x - premier.x) * proportion)};
        // For a 600 by 400 area, a first corner at (100, 50) and a click at x = 250 give the
        // corner (250, 150). A corner to the left of the first, or off the valid points, leaves
        // `second` as it was.
        if (coin.x > premier.x && Point_Valide(Reel(coin)))
            second = coin;
        Placer_Souris(second);
        return second;
    });
    if (!boite)
        return false;
    Cadrer_Vue(*boite);
    Montrer_NouvelleVue();
    return true;
}

void Basculer_Quadrillage() {
    Quadrillage = !Quadrillage;
    Tracer_Reseau(true);
}

bool Nouveau_Quadrillage() {
    // A hidden grid ends the test here, so no question is asked.
    return Quadrillage && Regler_Longueur("NEW GRID STEP", Reglages.PasQuadrillage);
}

void Rafraichir_Ecran() {
    Ecran.clear();
    Tracer_CadreDeTravail();
    Redessiner_Barre();
    Redessiner_DerniereLigne();
    Tracer_Reseau(false);
}

} // namespace Touches
