/*
 * Converts old catalogue and layout files in place: the version number in the header is
 * overwritten and the rest of the file stays as it is. A menu loop picks the kind of file, asks
 * for a name and converts it, until the user leaves or the input ends. Errors, an empty name and
 * signals leave these nested calls as exceptions, which the entry function turns into a message
 * and an exit status. A failed conversion therefore ends the program instead of going back to the
 * menu.
 */
#include "upgrade/program.h"

#include "host/process.h"
#include "host/terminal.h"
#include "pc/console.h"
#include "pc/disk.h"
#include "pc/machine.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/version.h"

#include <cstdlib>
#include <fstream>

inline namespace UpgrdVDN {
namespace {

using pc::console::write;
using pc::console::write_line;

constexpr std::string_view VersionUpgrdVDN = "UPGRDVDN 1.11";
constexpr std::string_view AncienneVersion = "2.04";
static_assert(AncienneVersion.size() == NumeroVersion.size(), "the version is replaced in place");

struct GenreFichier {
    std::string_view type;
    std::string_view titre;
    std::string_view debutEntete; ///< what stands before the version
};

constexpr GenreFichier Catalogue{"DAT", "VDN [.DAT] 2.O4 to VDN [.DAT] v3.0.8 conversion",
                                 "[FICHIER DE DONNEES POUR VELDORAN "};
constexpr GenreFichier Reseau{"LYO", "VDN [.LYO] 2.04 to VDN [.LYO] v3.0.8 conversion",
                              "[FICHIER DE SAUVEGARDE POUR VELDORAN "};

struct Arret {
    std::string message;
    int statut;
};

// Serves for a deliberate end as well as for a failure: an empty file name passes EXIT_SUCCESS,
// which becomes the exit status.
[[noreturn]] void Erreur(std::string message, int statut = CodeErreur) {
    throw Arret{std::move(message), statut};
}

// Called after a blocking read, so that a signal received meanwhile unwinds the stack from
// ordinary code. Zero stands for no signal.
void Verifier_Signal() {
    if (const int signal = host::take_signal())
        throw pc::Terminated{signal};
}

/// Nothing at the end of the input.
std::optional<std::string> Lire_Touche() {
    auto touche = host::read_key();
    Verifier_Signal();
    return touche;
}

std::string Lire_Nom() {
    auto ligne = host::read_line();
    if (!host::input_is_terminal()) {
        if (ligne == "") // a script may well have put its choice on a line of its own
            ligne = host::read_line();
        // Input that does not come from a terminal shows no Enter after the prompt, so the line is
        // ended here.
        write_line();
    }
    Verifier_Signal();
    // The end of the input counts as an empty line.
    return pc::disk::from_host(ligne.value_or(""));
}

void Pause() {
    const host::SingleKeys clavier;
    write("...Press any key when ready...");
    Lire_Touche();
    write_line();
}

void Convertir(const std::string& nom, const GenreFichier& genre) {
    std::fstream fichier;
    if (pc::disk::is_file(nom))
        fichier.open(*pc::disk::to_host(nom, pc::disk::Entry::file), std::ios::in | std::ios::out | std::ios::binary);
    if (!fichier.is_open())
        Erreur("Can't find " + StrMaj(nom));

    const std::string attendue = std::string(genre.debutEntete) + std::string(AncienneVersion) + "]";
    // A file shorter than the header leaves zero bytes at the end of this buffer, so it fails the
    // comparison like any other wrong file.
    std::string entete(attendue.size(), '\0');
    fichier.read(entete.data(), std::ssize(entete));
    // After a read error this message is skipped. The stream keeps its error state, the write
    // below does nothing, and the test after the closing reports the failure.
    if (!fichier.bad() && entete != attendue)
        Erreur("Not a 2.04 " + std::string(genre.type) + " file");
    // The prefix of a DAT header has 34 characters, so the four of the version go to offsets 34 to
    // 37 and the "]" at 38 stays. The seek is also needed for a write to follow a read on the same
    // file stream.
    fichier.seekp(std::ssize(genre.debutEntete)) << NumeroVersion;
    // Closing flushes what is still buffered, so a write that fails only then is seen by the test
    // below.
    fichier.close();
    if (!fichier)
        Erreur("Error(s) while converting");
}

void Traitement_Conversion(const GenreFichier& genre) {
    const std::string extension = "." + std::string(genre.type);
    write_line(genre.titre);
    write("-> Enter [" + extension + "] file (ver 2.04) to convert : ");
    // Upper-cased only to be shown: of two files whose names differ only by case, the one typed is converted.
    const std::string nom = Lire_Nom();
    if (nom.empty())
        Erreur("Quit", EXIT_SUCCESS);
    // A name without an extension gets that of the chosen kind: "PLAN" becomes "PLAN.DAT" after
    // choice 1, while "PLAN.OLD" is kept as typed.
    Convertir(pc::disk::split(nom).extension.empty() ? nom + extension : nom, genre);
    write_line("Conversion completed");
    Pause();
}

/// The end of the input chooses to leave.
std::string Choisir() {
    // Lives only as long as this function, so it is gone when Lire_Nom needs a whole line.
    const host::SingleKeys clavier;
    write_line("[1]  VDN [.DAT] 2.04 -> VDN [.DAT] v3.0.8");
    write_line("[2]  VDN [.LYO] 2.04 -> VDN [.LYO] v3.0.8");
    write_line("[3]  Return to OS");
    write_line();
    write("Your choice (1,2,3) : ");
    std::string choix;
    // Any other key just leads to another read, so the callers can rely on one of the three
    // values.
    while (choix != "1" && choix != "2" && choix != "3")
        choix = Lire_Touche().value_or("3");
    write_line(choix);
    return choix;
}

void Traitement_UPGRADE() {
    for (std::string choix; choix != "3";) {
        choix = Choisir();
        if (choix != "3")
            Traitement_Conversion(choix == "1" ? Catalogue : Reseau);
        write_line(StrChr('=', 39));
    }
}

void Traitement_Programme() {
    pc::console::clear();
    write_line();
    write_line(" " + std::string(VersionUpgrdVDN) + " for " + VersionVELDORAN());
    write_line(StrChr('-', 47));
    write_line();
    Traitement_UPGRADE();
    write_line();
    write_line("If you need any help, please mail me.");
    write_line("Snail-mail address can be found in README.TXT.");
    write_line();
    write_line("NEW FEATURE :");
    write_line("  New feature in DAT files : symbol for uncouplers.");
    write_line("  Read UNCOUPLR.TXT for further information.");
    write_line();
}

int Sortie_Programme(int statut) {
    write_line("Please, edit README.TXT for further information");
    write_line("Return to OS");
    return statut;
}

} // namespace

int Programme_UPGRDVDN() {
    host::catch_signals();
    try {
        // Inside the try block, so that a failure here gets the same message and closing lines as
        // a later one.
        if (!pc::disk::mount())
            Erreur("Cannot find current directory");
        Traitement_Programme();
        return Sortie_Programme(EXIT_SUCCESS);
    } catch (const Arret& arret) {
        write_line("\aFatal error : " + arret.message);
        return Sortie_Programme(arret.statut);
    } catch (const pc::Terminated& fin) {
        write_line();
        // The signal number is added to a base, which lets the caller tell which signal ended the
        // program.
        return Sortie_Programme(CodePremierSignal + fin.signal);
    } catch (const std::exception&) {
        write_line("Runtime error...");
        return Sortie_Programme(CodeErreur);
    }
}

} // namespace UpgrdVDN
