/*
 * Runs the digital-control menu from the beginner's confirmation to a confirmed exit. The plan is
 * shown with its contacts, and each command opens its own editor, file dialog or run before
 * control returns to the menu loop. Saving and running need at least one loco, defined electro or
 * contact. Undo records are dropped on the way in and out.
 */
#include "digital/digital_menu.h"

#include "digital/digital_file.h"
#include "digital/digital_keys.h"
#include "digital/digital_plan.h"
#include "digital/electro_editor.h"
#include "digital/feedback_editor.h"
#include "digital/loco_editor.h"
#include "digital/run_loop.h"
#include "model/contacts.h"
#include "model/current_rail.h"
#include "model/electros.h"
#include "model/layout.h"
#include "model/locos.h"
#include "model/undo.h"
#include "platform/boxes.h"
#include "platform/menu_loop.h"
#include "platform/settings.h"
#include "platform/status_line.h"

inline namespace IcoDCC1 {
namespace {

constexpr std::string_view InviteLocos = "Press [SPACE] to display already-defined locos";

bool AvertissementDigitalVu = false;

bool Confirmer_Entree() {
    // Once true, the flag stays so until `Initialiser`, and the question is not asked again. A
    // refusal leaves it false, so the next entry asks anew.
    AvertissementDigitalVu = AvertissementDigitalVu || !Debutant() ||
                             Test_OUINon("This \"Digital Control\" Module is only for MAERKLIN Digital",
                                         "Computer Interfaces 6050, 6051 and 6023. Continue anyway ?");
    return AvertissementDigitalVu;
}

bool Confirmer_Sortie() {
    return !Debutant() || Test_OUINon("WARNING : If you quit \"Digital Control\" Module, do not forget to ",
                                      "          save Digital data [.DCC] before leaving VELDORAN. OK ?!");
}

/// There is something to save, and to run.
bool Donnees_Definies() {
    return !Locos_Vide() || Electros_Definis() || Nombre_Feedbacks() > 0;
}

void Charger_Confirme() {
    // With neither layout nor locos there is nothing to lose, and loading starts without a
    // question.
    if ((Reseau_Vide() && Locos_Vide()) ||
        Test_OUINon("You want to load a new DCC-layout. The current", "layout will be erased... Continue anyway ?"))
        Charger_DCCReseau();
}

void Lancer_Interface() {
    Run_Interface();
    // Puts the menu's own prompt back after the run.
    Afficher_DerniereLigne(InviteLocos, Champ::Invite);
}

} // namespace

void Initialiser() {
    AvertissementDigitalVu = false;
}

void Traitement_Digital() {
    if (!Confirmer_Entree())
        return;
    const auto invite = Inviter(InviteLocos);
    RailCourant = nullptr;
    Tracer_ReseauDigital(false);
    Detruire_Undos();
    // A path from an earlier visit must not be offered as the name for this layout.
    FichierDCCCourant.clear();

    // Set by the return command and read by the menu loop through the captured reference; refusing
    // to leave keeps it false.
    bool fini = false;
    const std::vector<Commande> commandes{
        Commande_Aide("DIGITAL"),
        Commande_Retour([&] { fini = Confirmer_Sortie(); }),
        {.nom = "ChargeDCC",
         .dessin = "ChargementDCC",
         .teintes = TeintesDessin,
         .touche = _AltD,
         .action = Charger_Confirme},
        {.nom = "SauveDCC",
         .dessin = "SauvegardeDCC",
         .teintes = TeintesDessin,
         .touche = _AltS,
         .actif = Donnees_Definies,
         .action = Sauvegarder_DCCReseau},
        {.nom = "~Electros", .touche = _AltE, .actif = [] { return !Electros_Vide(); }, .action = Editer_Electros},
        {.nom = "~Locos", .touche = _AltL, .action = Saisir_Loco},
        {.nom = "~Feedbacks",
         .teintes = TeintesRenvoi,
         .touche = _AltF,
         .actif = Reseau_NonVide,
         .action = Traitement_Feedbacks},
        {.nom = "Check & ~Run",
         .teintes = TeintesAlerte,
         .touche = _AltR,
         .actif = Donnees_Definies,
         .action = Lancer_Interface},
        {.touche = _Espace, .action = Lister_Locos},
    };
    Traiter_Menu({.commandes = commandes,
                  .fini = [&] { return fini; },
                  .titre = Titre_Fixe("<DIGITAL CTRL> Menu"),
                  .surTouche = Traitement_ToucheDigital,
                  .surClic = Sur_Plan(Cliquer_Annotation)});

    // Annotations can be edited in this mode, so records are dropped again: no undo may reach back
    // across its end.
    Detruire_Undos();
    Tracer_Reseau(true);
}

} // namespace IcoDCC1
