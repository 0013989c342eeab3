/*
 * Ties the platform's menu loop to `Id`, the letter of the menu that is running. Commands, the
 * pop-up bar and the delete key write a new letter, and the loop ends when it differs from the one
 * at the start.
 */
#include "editor/editing_menu.h"

#include "editor/editing_keys.h"
#include "editor/selection_mode.h"
#include "model/layout.h"
#include "platform/mouse.h"
#include "platform/popup_bar.h"
#include "platform/view.h"

inline namespace IcoMAIN {
namespace {

/// The menus that need track.
std::string idInvalides() {
    return Reseau_Vide() ? std::string{idAccessoires, idAnnotations, idPlanche, idSelection} : "";
}

} // namespace

Action Aller(char& Id, char destination) {
    // `Id` is captured by reference, so it must outlive the action.
    return [&Id, destination] { Id = destination; };
}

Condition Menu_Quitte(const char& Id) {
    // Id0 is copied when the condition is made, so make it on entering the menu, before anything
    // can change `Id`.
    return [&Id, Id0 = Id] { return Id != Id0; };
}

bool Proposer_PopUp(char& Id) {
    if (BoutonPresse != BoutonDroit)
        return false;
    // A cancelled bar keeps `Id`, but the press still counts as handled.
    Id = PopUp_Menu(idInvalides()).value_or(Id);
    return true;
}

bool Click_SurPlan() {
    return Point_Valide(Reel(Click));
}

void Traiter_MenuEdition(char& Id, MenuEdition menu) {
    const auto surTouche = [&](Touche touche) {
        // Tested before Traitement_Touche, which may empty the layout and so make the test fail.
        if (touche == ToucheDetruire && !Reseau_Vide())
            Id = idMAIN;
        Traitement_Touche(touche, menu.touchesPose);
    };
    const auto surClic = [&] {
        if (!Click_SurPlan())
            return false;
        if (!Proposer_PopUp(Id) && BoutonPresse == BoutonGauche && menu.clicGauche)
            menu.clicGauche();
        return true;
    };
    Traiter_Menu({.commandes = std::move(menu.commandes),
                  .fini = Menu_Quitte(Id),
                  .titre = menu.titre,
                  .surTouche = surTouche,
                  .surClic = surClic,
                  .surCtrl = Traitement_Selection});
}

} // namespace IcoMAIN
