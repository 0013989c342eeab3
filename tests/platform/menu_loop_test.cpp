/*
 * Runs menu bars with commands that append a letter to a string, so the string records which ones
 * ran and in what order.
 */
#include "platform/menu_loop.h"

#include "support/story.h"

namespace {

class MenuLoop : public Story {
protected:
    Action note(char letter) {
        return [this, letter] { done += letter; };
    }

    // Adds a return command that sets the flag read by fini, without which the loop would not end.
    // The lambdas hold references to a local, which is sound because Traiter_Menu() returns before
    // it goes.
    void serve(TypeBarre menu) {
        bool finished = false;
        menu.commandes.push_back(Commande_Retour([&] { finished = true; }));
        menu.fini = [&] { return finished; };
        Traiter_Menu(menu);
    }

    std::string done;
};

TEST_F(MenuLoop, ACommandAnswersItsKeyAndItsButtonOnlyWhileEnabled) {
    const Pixel first_button{20, 14};
    // The first key and tap find Later disabled, as nothing is done yet. K enables it, then key,
    // button, right button and Ctrl add L, L, R and C.
    user.press(_AltL).tap(first_button).press('k').sees("Later").press(_AltL).tap(first_button);
    user.tap(first_button, BoutonDroit).hold(ctrl).let_go().press(_Escape);
    run([&] {
        serve({.commandes = {{.nom = "~Later",
                              .touche = _AltL,
                              .actif = [&] { return !done.empty(); },
                              .action = note('L'),
                              .actionDroite = note('R')},
                             {.touche = 'K', .action = note('K')}},
               .surCtrl = note('C')});
    });
    EXPECT_EQ(done, "KLLRC");
}

TEST_F(MenuLoop, TheCallersBarComesBack) {
    user.tap("Outer").sees_no("Outer").tap("Inner").tap("<<").sees("Outer").sees_no("Inner").press(_Escape);
    const Action inner_menu = [&] { serve({.commandes = {{.nom = "Inner", .action = note('I')}}}); };
    run([&] { serve({.commandes = {{.nom = "Outer", .action = inner_menu}}}); });
    EXPECT_EQ(done, "I");
}

} // namespace
