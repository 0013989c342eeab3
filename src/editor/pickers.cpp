/*
 * Lets the user give an end of track, either freely as a point and then an angle, or by taking the
 * connection point of an existing rail. Choisir_Point chains two modal steps and skips the second
 * when the first is cancelled. Choisir_Rail keeps its candidate in the global RailCourant while it
 * loops, and answers with PointCourant. A successful choice leaves its mark on the screen, so the
 * caller has to redraw to remove it.
 */
#include "editor/pickers.h"

#include "editor/editing_menu.h"
#include "editor/laying.h"
#include "editor/mouse_tracking.h"
#include "model/current_rail.h"
#include "model/rails.h"
#include "model/track_drawing.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/text.h"
#include "platform/view.h"

inline namespace Traceur {
namespace {

void Tracer_Mire(Pixel p) {
    const Pen plume{Reglages.CouleurQuadrillage};
    Ecran.line({XScrnMin + dXScrn, p.y}, {XScrnMax - dXScrn, p.y}, plume);
    Ecran.line({p.x, dYIcones + dYScrn}, {p.x, MaxScrnY - dYDerLigne - dYScrn}, plume);
}

std::optional<Point> Choisir_Position(std::optional<Point> origine) {
    Vider_Entrees();
    const auto domaine = Confiner_Souris();
    Placer_Souris({MaxScrnX / 2, MaxScrnY / 2});
    Souris_Pressee();
    Pixel mire = Click;
    const auto deplacer = [&] {
        mire = Click;
        // The offset is written on moves only, so the status line does not show it before the
        // mouse first moves.
        if (origine) {
            const Point ecart = Reel(mire) - *origine;
            Afficher_DerniereLigne(StrTab("dX=" + ReelStr(ecart.X, 1) + " | dY=" + ReelStr(ecart.Y, 1), 24),
                                   Champ::Titre);
        }
    };
    // Only Esc cancels. A right click is accepted like a left one, and Space does not end the
    // tracking because `espaceValide` stays false.
    if (Suivre_Souris({.tracer = [&] { Tracer_Mire(mire); }, .deplacer = deplacer}) == FinSuivi::Echap)
        return std::nullopt;
    return Reel(mire);
}

std::optional<Extremite> Choisir_Direction(Extremite bout) {
    const SourisMasquee masque;
    Afficher_DerniereLigne("Rotate [+,-] / Validate [SPACE] / Cancel [ESC]", Champ::Invite);
    Vide_Clavier();
    for (;;) {
        Afficher_DerniereLigne("Direction : " + NumStr(Arrondi(bout.Direction)) + SigneDegre, Champ::Titre);
        Tracer_Tangente(bout, ModeBit::Xor);
        const Touche touche = Normaliser_Touche();
        // Space returns between the two exclusive-or drawings, which is what leaves the arrow on
        // the screen; Esc is tested after the second one, when the arrow is gone.
        if (touche == _Espace)
            return bout;
        Tracer_Tangente(bout, ModeBit::Xor);
        if (touche == _Escape)
            return std::nullopt;
        if (touche == '+' || touche == '-')
            bout.Direction = NormDeg(bout.Direction + (touche == '+' ? 1 : -1));
    }
}

} // namespace

void Tracer_Tangente(Extremite bout, ModeBit mode) {
    const EtatGraphique etat(mode);
    const Point p = bout.Position;
    const Point tige = LReel(40) * Unitaire(DegRad(bout.Direction));
    const Point pointe = p + tige;
    // The negative inset grows an empty rectangle into a small square around the point, 3 pixels
    // to each side.
    Ecran.rectangle(Rect{}.inset(-3).moved(Scrn(p)), {Rouge});
    Line_Scrn(p, p - tige, {Rouge, graphics::dotted_line});
    Line_Scrn(p, pointe, {Rouge});
    Tracer_Segment(Tick(p, Normale(tige) / 2), {Rouge});
    // Each barb ends at `p` turned 25 degrees about the tip and brought to a quarter of its
    // distance: 10 for a stem of 40.
    for (const double angle : {-25, 25})
        Line_Scrn(pointe, Similitude(pointe, DegRad(angle), 0.25, p), {Rouge});
}

std::optional<Extremite> Choisir_Point(double direction, std::optional<Point> origine) {
    const FormeSouris forme(Souris_Forme_Cible);
    const auto position = Choisir_Position(origine);
    const auto bout = position ? Choisir_Direction({*position, direction}) : std::nullopt;
    Afficher_DerniereLigne("", Champ::Invite);
    return bout;
}

std::optional<Extremite> Choisir_Rail(const std::function<bool(TypeRail&)>& accepte, Aspect repos) {
    const auto lacher = [&] {
        // The exchange is done before the call, so the rail is redrawn when it is no longer the
        // current one.
        if (RailCourant)
            Tracer_Objet(std::exchange(RailCourant, nullptr), repos);
    };
    Lacher_RailCourant();
    for (;;) {
        Vider_Entrees();
        const auto touche = Attendre_Touche_Ou_Souris();
        if (touche == _Escape) {
            lacher();
            return std::nullopt;
        }
        // Without a candidate the exchange gives null and Space is ignored. With one, RailCourant
        // is cleared but nothing is redrawn, so the rail keeps its highlight.
        if (touche == _Espace && std::exchange(RailCourant, nullptr))
            return PointCourant;
        if (touche == _Tab)
            Changer_Direction_RailCourant();
        if (touche == '<' || touche == '>')
            Changer_Direction_AiguillageCourant();

        // After a key, `Click` does not stand for a new choice, so no rail is looked up.
        TypeRail* rail = touche ? nullptr : Rails::Chercher(Reel(Click));
        // A click on nothing, or on a rail that is refused, keeps the former candidate.
        if (rail && !Rail_HorsEcran(*rail) && (!accepte || accepte(*rail))) {
            lacher();
            RailCourant = rail;
            Tracer_RailCourant();
        }
    }
}

} // namespace Traceur
