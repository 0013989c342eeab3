/*
 * Checks the mapping between plan and screen, the choice of scale, the clipping of lines, the grid
 * and the status line. The fixture sets the scale to 1 first, so that one unit of the plan is one
 * pixel across and expected pixels can be given as plain numbers. Drawing is judged by counting
 * pixels of one colour.
 */
#include "platform/view.h"

#include "platform/settings.h"
#include "platform/status_line.h"
#include "support/story.h"

namespace {

class View : public Story {
protected:
    View() { Definir_Echelle(1); }
};

TEST_F(View, PointsMapToPixelsAndBack) {
    EXPECT_EQ(Scrn({100, 100}), (Pixel{419, 146}));
    EXPECT_EQ(Scrn2({100, 100}), (Pixel{417, 117}));
    EXPECT_EQ(Reel({419, 146}), (Point{100, 100}));
    // Far points stop at the limits of the integer instead of overflowing; y changes sign because
    // it grows upwards on the plan.
    EXPECT_EQ(Scrn({1e12, 1e12}), (Pixel{INT32_MAX, -INT32_MAX}));
    EXPECT_FALSE(Point_Valide(Reel({2, 100})));
    EXPECT_TRUE(Point_Valide(Reel({3, 100})));
    Definir_Echelle(Reglages.EchelleMaximale + 1);
    EXPECT_EQ(Echelle, 1);
}

TEST_F(View, PanningCentresThePlaceClickedEvenWithTallPixels) {
    home.configure("PiloteGraphique", "EGA");
    start();
    const Point place = Reel({100, 60});
    Centrer_Vue(place);
    EXPECT_EQ(Scrn(place), (Pixel{319, 181}));
}

TEST_F(View, TheScaleSearchTakesTheLargestStepThatFits) {
    const Boite box{{-100, -20}, {50, 20}};
    EXPECT_TRUE(Cadrer_Vue(box));
    EXPECT_TRUE(Rail_Valide(box.Min));
    // One step more and the corner falls outside, which proves that the scale found was the
    // largest.
    Definir_Echelle(Echelle + Reglages.PasEchelle);
    EXPECT_FALSE(Rail_Valide(box.Min));
    EXPECT_FALSE(Cadrer_Vue({{}, {1e9, 0}}));
}

TEST_F(View, ALineKeepsItsSlopeHoweverFarItsEnds) {
    for (const double far : {1e3, 1e6, 1e12, 1e300}) {
        Ecran.clear();
        Line_Scrn({}, {far, far / 4}, {Rouge});
        // With a slope of 1/4, x = 200 gives y = 50. The line has one pixel in each column from
        // the origin to the right edge.
        EXPECT_EQ(colour_at(Scrn({200, 50})), Rouge) << far;
        EXPECT_EQ(count_pixels(Rouge, Ecran.bounds()), MaxScrnX - dXScrn - XScrnO + 1) << far;
    }
    Ecran.clear();
    for (const Point end : {Point{1e12, 1e13}, {NAN, 0}, {HUGE_VAL, HUGE_VAL}})
        Line_Scrn({1e12, 0}, end, {Rouge});
    EXPECT_EQ(count_pixels(Rouge, Ecran.bounds()), 0);
}

TEST_F(View, TheGridStaysOnTheCentreAndIsLeftOutWhenTooDense) {
    const auto drawn_in = [](Rect area) { return count_pixels(Reglages.CouleurQuadrillage, area); };
    Quadrillage = true;
    Reglages.PasQuadrillage = 1.9;
    Tracer_Quadrillage();
    EXPECT_EQ(drawn_in(Ecran.bounds()), 0);

    Reglages.PasQuadrillage = 30;
    Centrer_Vue({7, 7});
    Tracer_Quadrillage();
    // The view is centred on (7, 7), so a grid tied to the plan's origin would run 7 pixels off
    // and cross the inside of this cell.
    const Rect cell = Rect{0, 0, 30, 30}.moved(Centre_Scrn() - Pixel{60, 60});
    EXPECT_NEAR(drawn_in(cell), 30, 3);
    EXPECT_EQ(drawn_in(cell.inset(1)), 0);
    EXPECT_EQ(drawn_in(Ecran.bounds()), drawn_in(work_area()));
}

TEST_F(View, TheStatusLineBringsBackItsFirstPairOfTexts) {
    const auto inverted = [] { return colour_at({220, MaxScrnY - 7}) == Reglages.CouleurCadre; };
    Afficher_DerniereLigne("Title", Champ::Titre);
    Afficher_DerniereLigne("Prompt", Champ::Invite);
    EXPECT_TRUE(inverted());
    // These fill both halves with another pair, which the redraw must replace with the title and
    // the prompt, no longer inverted.
    Afficher_DerniereLigne(std::string(80, '#'), Champ::Gauche);
    Afficher_DerniereLigne(std::string(80, '#'), Champ::Droite);
    Redessiner_DerniereLigne();
    EXPECT_TRUE(on_screen("Title") && on_screen("Prompt"));
    EXPECT_FALSE(inverted() || on_screen("#"));
}

} // namespace
