/*
 * Shows the main menu and moves between it and the other menus. A menu function receives its own
 * identifier by reference and leaves in it the place to go next. The loop then enters that menu,
 * or carries out a single action such as help and comes back to the menu it was in. It ends only
 * on the quit identifier followed by a yes.
 */
#include "vdn/main_menu.h"

#include "digital/digital_menu.h"
#include "editor/accessories_menu.h"
#include "editor/annotations_menu.h"
#include "editor/bench_menu.h"
#include "editor/disk_menu.h"
#include "editor/editing_keys.h"
#include "editor/editing_menu.h"
#include "editor/flex_menu.h"
#include "editor/tools_menu.h"
#include "editor/track_menu.h"
#include "export/export_chooser.h"
#include "export/layout_report.h"
#include "model/layout.h"
#include "platform/boxes.h"
#include "platform/help_viewer.h"
#include "platform/status_line.h"

inline namespace IcoMAIN {
namespace {

// Id comes in as idMAIN. The commands made with Aller put another identifier in it, which is how
// the menu ends and how the caller learns what to do next.
void Traitement_MenuPrincipal(char& Id) {
    const std::vector<Commande> commandes{
        Commande_Aide("PRESENTE"),
        {.nom = "~Editor", .teintes = TeintesRenvoi, .touche = _AltE, .action = Aller(Id, idTraceur)},
        {.nom = "~Disk Access", .teintes = TeintesRenvoi, .touche = _AltD, .action = Aller(Id, idDisk)},
        {.nom = "E~xport", .touche = _AltX, .actif = Reseau_NonVide, .action = Choisir_Exportation},
        {.nom = "Layout ~Info.", .touche = _AltI, .actif = Reseau_NonVide, .action = Afficher_InfoReseau},
        {.nom = "Digital ~Control", .teintes = TeintesRenvoi, .touche = _AltC, .action = Aller(Id, idDigital)},
        {.nom = "~Return to OS", .teintes = TeintesAlerte, .touche = _AltR, .action = Aller(Id, idQUIT)},
        {.touche = _Escape, .action = Aller(Id, idQUIT)},
    };
    // The first input takes the welcome away.
    const auto surTouche = [](Touche touche) {
        // The message goes for whatever key arrives here; only the help and memory keys then have
        // a further effect.
        Afficher_DerniereLigne("", Champ::Invite);
        if (touche == ToucheAide || touche == ToucheMemoire)
            Traitement_Touche(touche);
    };
    const auto surClic = [&] {
        Afficher_DerniereLigne("", Champ::Invite);
        return Proposer_PopUp(Id);
    };
    Traiter_Menu({.commandes = commandes,
                  .fini = Menu_Quitte(Id),
                  .titre = Titre_Fixe("<Main VELDORAN> Menu"),
                  .surTouche = surTouche,
                  .surClic = surClic});
}

using TraitementMenu = void (*)(char& Id);

/// Null for the identifiers that are one action rather than a menu.
TraitementMenu Menu_Complet(char Id) {
    // An identifier listed here becomes a menu in which Traitement_Principal can stay. One that is
    // left out needs its own branch in that loop, or choosing it just runs the current menu again.
    switch (Id) {
    case idMAIN: return Traitement_MenuPrincipal;
    case idTraceur: return Traitement_Traceur;
    case idOutils: return Traitement_Outils;
    case idDisk: return Traitement_Disque;
    case idAccessoires: return Traitement_Accessoires;
    case idAnnotations: return Traitement_Annotations;
    case idFlexRail: return Traitement_FlexRail;
    case idPlanche: return Traitement_Planche;
    default: return nullptr;
    }
}

} // namespace

void Initialiser() {
    Vider_DerniereLigne();
    Definir_QuestionFin("You want to terminate this VELDORAN session, discarding",
                        "any unsaved work... Do you really wish to return to OS ?");
}

void Traitement_Principal() {
    // `menu` starts at idMAIN and changes only to an identifier for which Menu_Complet has a
    // function, so the call below never goes through null.
    for (char menu = idMAIN;;) {
        // A copy, so that `menu` still tells where to return after an action: idAIDE chosen in
        // idTraceur shows the help index, and the next turn runs idTraceur again.
        char Id = menu;
        Menu_Complet(menu)(Id);
        // A refused quit matches no branch, so the current menu simply runs again.
        if (Menu_Complet(Id))
            menu = Id;
        else if (Id == idQUIT && Confirmer_FinSession())
            return;
        else if (Id == idAIDE)
            Aide_HyperTexte("INDEX");
        else if (Id == idSelection)
            Fenetre_Info("Press [CTRL] to access \"Selections\", except from <Main VELDORAN> Menu");
        else if (Id == idDigital)
            Traitement_Digital();
    }
}

} // namespace IcoMAIN
