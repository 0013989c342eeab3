/*
 * Solves a curve between two track ends and lets the user bend it until it is kept or dropped.
 * Calculer_FlexRail builds the system and hands a copy to Remodeler, which solves, draws, waits
 * and pulls in turn. The layout is redrawn before a solver failure is reported.
 */
#include "editor/flex_reshaping.h"

#include "editor/editing_menu.h"
#include "model/catalogue.h"
#include "model/current_rail.h"
#include "model/flex_solver.h"
#include "model/layout.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/text.h"
#include "platform/view.h"

inline namespace FlexRail {
namespace {

void Afficher_LongueurFlex(double longueur) {
    Afficher_DerniereLigne("Flex: " + StrTab(ReelStr(longueur, 2).substr(0, 10) + Catalogue.UniteMesure, 12) +
                               Completion_ModeTrace(false),
                           Champ::Titre);
}

/// False when the solver fails.
bool Remodeler(SystemeFlex systeme) {
    const auto invite = Inviter("Reshape [MOUSE] / Validate [SPACE] / Cancel [ESC]");
    // The last click dealt with. A button held still does not wake the wait again, while the first
    // press counts because an empty optional differs from any pixel.
    std::optional<Pixel> dernier;
    while (auto flex = systeme.Resoudre()) {
        flex->Statut = ModeTrace | Normal;
        Afficher_LongueurFlex(Longueur_FlexRail(*flex));
        Tracer_FlexRail(*flex, Reglages.CouleurFlexRails, ModeBit::Xor);
        Attendre([&] { return (Souris_Pressee() && Click != dernier) || KeyPressed(); });
        // The same curve drawn twice in Xor restores the screen, so flex must not change between
        // the two calls.
        Tracer_FlexRail(*flex, Reglages.CouleurFlexRails, ModeBit::Xor);

        const auto touche = Prendre_Touche();
        if (touche == _Espace)
            FlexRail::Inserer(*flex);
        // Cancelling is no failure, so it returns true as well.
        if (touche == _Espace || touche == _Escape)
            return true;
        if (!touche) {
            // Noted even when the click is off the plan; otherwise the wait would end at once on
            // that click.
            dernier = Click;
            if (Click_SurPlan())
                systeme.Tirer(Reel(Click));
        }
    }
    return false;
}

} // namespace

void Calculer_FlexRail(Extremite premiere, Extremite seconde) {
    const auto systeme = SystemeFlex::Entre(premiere, seconde);
    if (!systeme) {
        // Drawn over, so that the marks of the two ends still show what was refused.
        Afficher_DerniereLigne("", Champ::Invite);
        Fenetre_Erreur("* FlexTrack is impossible between these two Rails or Points *");
        return Tracer_Reseau(false);
    }
    const bool resolu = Remodeler(*systeme);
    Tracer_Reseau(true);
    if (!resolu)
        Fenetre_Erreur("* Error(s) while computing for FlexTrack *");
}

} // namespace FlexRail
