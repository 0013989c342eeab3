/*
 * Runs a session that starts the interface, obeys one key at a time until the user confirms
 * leaving, then shows a farewell window. The catalogue, the layout and the settings are shared
 * globals, set anew at start-up before any command can use them. The closing console text is
 * written after the session, once the graphics screen has been closed.
 */
#include "setup/program.h"

#include "model/catalogue.h"
#include "model/layout.h"
#include "pc/console.h"
#include "platform/boxes.h"
#include "platform/errors.h"
#include "platform/input.h"
#include "platform/program_files.h"
#include "platform/settings.h"
#include "platform/start_up.h"
#include "platform/windows.h"
#include "setup/catalogue_commands.h"
#include "setup/main_screen.h"

inline namespace SETUPVDN {
namespace {

void Initialiser_Systeme() {
    Trouver_Repertoires();
    // Assigning a whole new value puts the settings that are not named here back to their
    // defaults, whatever an earlier run left in them.
    Reglages = {.PiloteGraphique = "EGA"};
    Initialiser_Interface("SETUPVDN");
    Definir_QuestionFin("Do you really want to", "return to OS now ?");
    Catalogue = {};
    Reseau::Initialiser();
    if (!Initialisation_Souris())
        Fin_Programme("MOUSE DRIVER NOT INSTALLED");

    Nouvelle_Palette(PaletteCouleur63);
    Initialiser_Dessins();
    Tracer_Cadres();
    Souris_Forme_Main();
    Montrer_Souris();
}

void Changer_FichierCFG() {
    Fenetre_Info("* This is not implemented yet. So, edit VDN-US.CFG *");
}

void Aide_SetupVDN() {
    Fenetre_Info("* You should edit the documentation file : README.TXT *");
}

void Traitement_Setup() {
    for (bool fini = false; !fini;) {
        switch (Normaliser_Touche()) {
        case '1': Creer_FichierDAT(); break;
        case '2': Ajouter_FichierDAT(); break;
        case '3': Changer_FichierCFG(); break;
        case '4': Aide_SetupVDN(); break;
        case '5':
        // '5' and Escape both ask first. A refusal leaves `fini` false, so the loop goes on to the
        // next key.
        case _Escape: fini = Confirmer_FinSession(); break;
        default: break;
        }
    }
}

void Fenetre_Adieu() {
    Effacer_Souris();
    // Keys typed ahead are dropped, or one of them could dismiss the window before it has been
    // read.
    Vide_Clavier();
    const auto fenetre = Ouvrir_Fenetre_Centree("PLEASE, DON'T FORGET !", {320, 155}, {Blanc, Rouge});
    Ecrire_Texte("I will be really pleased if you can", {2, 2});
    Ecrire_Texte("mail or email me the DAT File(s) you", {4, 2});
    Ecrire_Texte("manage to make, in order to provide", {6, 2});
    Ecrire_Texte("other VELDORAN users with as many", {8, 2});
    Ecrire_Texte("DAT Files as possible.  * Thanks *", {10, 2});
    Normaliser_Touche();
}

void Fin_Systeme() {
    pc::video::close();
    pc::console::write_line("Now, type VDN (or VDN86) to run VELDORAN...");
    pc::console::write_line();
}

} // namespace

int Programme_SETUPVDN() {
    return Executer_Programme([] {
        Executer_Session([] {
            Initialiser_Systeme();
            Traitement_Setup();
            Fenetre_Adieu();
        });
        Fin_Systeme();
    });
}

} // namespace SETUPVDN
