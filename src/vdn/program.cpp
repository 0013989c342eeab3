/*
 * Starts the program, runs its session and takes leave with the time spent. Start-up reads the
 * configuration and opens the interface before it sets up the parts that depend on them and shows
 * the opening screen. The session then has the mouse confirmed and enters the command loop, which
 * returns when the user quits. Settings and catalogue are globals, filled here and used by the
 * rest of the program.
 */
#include "vdn/program.h"

#include "digital/digital_menu.h"
#include "digital/interface_commands.h"
#include "digital/serial_port.h"
#include "model/catalogue.h"
#include "model/layout.h"
#include "pc/console.h"
#include "pc/disk.h"
#include "platform/boxes.h"
#include "platform/config_file.h"
#include "platform/errors.h"
#include "platform/mouse.h"
#include "platform/program_files.h"
#include "platform/sound.h"
#include "platform/start_up.h"
#include "platform/status_line.h"
#include "platform/stopwatch.h"
#include "platform/text.h"
#include "platform/version.h"
#include "platform/view.h"
#include "platform/wait.h"
#include "vdn/main_menu.h"
#include "vdn/presentation.h"

inline namespace InitFin {
namespace {

/// The program runs without a catalogue when the configuration names none, or one that cannot be read.
void Charger_CatalogueCfg() {
    // A reference into the settings, so the completed path, or the emptied name after a failure,
    // is what later readers find there.
    std::string& nom = Reglages.FichierDAT;
    const auto parties = pc::disk::split(nom);
    if (parties.directory.empty())
        nom = Fichier_Programme(nom);
    // The test looks at the parts of the name as configured, since `nom` may by now hold a
    // directory even if no file was named.
    const auto catalogue = parties.name.empty() ? std::nullopt : Chargement_Rails_Cfg(nom);
    Catalogue = catalogue.value_or(TypeCatalogue{});
    if (!catalogue)
        nom.clear();
}

// The question is put only to a beginner in a VESA mode. In other cases the first true condition
// settles the answer without asking.
bool Souris_Confirmee() {
    return !Debutant() || !Reglages.PiloteGraphique.starts_with("VESA") ||
           Test_OUINon("You configured VELDORAN with a SVGA-Vesa Graphics Mode...",
                       "Does your MOUSE appear and move ?  If not, press [ESC] or [N].");
}

void Fin_Systeme(const TypeChrono& chronoTotal) {
    const auto duree = chronoTotal.ChronoHMSC();
    pc::video::close();
    pc::console::write_line("Thanks for using " + VersionVELDORAN());
    // The parts are remainders of one another: 3725 seconds give "1h 2min 5sec".
    pc::console::write_line("Time : " + NumStr(duree.hours().count()) + "h " + NumStr(duree.minutes().count()) +
                            "min " + NumStr(duree.seconds().count()) + "sec");
    pc::console::write_line();
}

} // namespace

void Initialiser_Systeme(const Arguments& arguments) {
    Trouver_Repertoires();
    Lire_Configuration(Fichier_Programme(FichierCFG));
    Initialiser_Interface(Decrypter(NomVELDORAN));
    SBlaster::Initialiser_Cfg();

    IcoDCC1::Initialiser();
    IcoMAIN::Initialiser();
    Reseau::Initialiser();
    // Comes before the opening screen, which shows the catalogue's name, or NONE if this call has
    // cleared it.
    Charger_CatalogueCfg();
    Verifier_FichierTMP();
    RS232COM::Initialiser();
    MarkDigital::Initialiser();
    if (!Initialisation_Souris())
        Fin_Programme("MOUSE DRIVER IS NOT INSTALLED");

    if (!Chercher_Option(arguments, 'S'))
        Ecran_Presentation(arguments);
    // The opening screen leaves its picture and its palette in place, so both are replaced before
    // the session begins.
    Ecran.clear();
    Nouvelle_Palette(PaletteCouleur63);
}

void Traitement_Session() {
    Montrer_Souris();
    Souris_Forme_Main();
    Placer_Souris(Centre_Scrn());
    // Ends the session before the command loop. Programme_VDN still goes on to Fin_Systeme, so the
    // screen is closed as after a normal quit.
    if (!Souris_Confirmee())
        return;
    Tracer_CadreDeTravail();
    Afficher_DerniereLigne("WELCOME TO " + Decrypter(NomVELDORAN) + " " + std::string(NumeroVersion) +
                               "  -  PRESS F1 for HELP",
                           Champ::Invite);
    Traitement_Principal();
}

int Programme_VDN(const Arguments& arguments) {
    return Executer_Programme([&] {
        // Created outside the session, so that the time includes start-up and can still be read
        // once the session is over.
        const TypeChrono chronoTotal;
        Executer_Session([&] {
            Initialiser_Systeme(arguments);
            Traitement_Session();
        });
        Fin_Systeme(chronoTotal);
    });
}

} // namespace InitFin
