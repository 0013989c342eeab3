#include "platform/errors.h"

#include "host/process.h"
#include "pc/console.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "platform/heap.h"
#include "platform/program_files.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

inline namespace Errors {
namespace {

using pc::console::write_line;

std::vector<void (*)()> ProceduresSortie;
bool ProgrammeEnCours = false;

void Executer_Sorties() {
    while (!ProceduresSortie.empty()) {
        try {
            ProceduresSortie.back()();
        } catch (const pc::Terminated&) {
            continue; // a second signal must not keep the trains from being stopped
        }
        ProceduresSortie.pop_back();
    }
}

/// `code` is that of the error report; nothing after a normal end.
void Procedure_Sortie(std::optional<int> code) {
    Executer_Sorties();
    pc::video::close();
    ProgrammeEnCours = false; // only now: at a log-out the display goes while the exit procedures run
    Detruire_FichierTMP();
    if (code) {
        write_line("Error occured (code " + NumStr(*code) + ") ");
        write_line("Current session is not saved !");
        write_line("Please, report this error (if not code 0) and code-address to me...");
        write_line();
    }
    write_line("Please, edit VDN-US.CFG to configure VELDORAN,\r\nand README.TXT to read the documentation...");
    write_line("If you want to use SVGA-Vesa Graphics Mode, please read SVGAMODE.TXT...");
    write_line("If you want to use a SoundBlaster Card, please read SOUNDS.TXT...");
    write_line("\r\nReturn to OS");
}

/// A library may end the process behind our back: that of the window system does when the display is lost.
void Sortie_Imprevue() {
    if (ProgrammeEnCours)
        Procedure_Sortie(CodeErreur);
}

void Erreur_Tas(std::size_t taille) {
    write_line("Out of Memory...");
    write_line("Unable to allocate " + NumStrTab(static_cast<std::int64_t>(taille)) +
               " byte(s). [Free memory : " + NumStrTab(Memoire_Libre()) + " byte(s)]");
}

int Terminer(std::optional<int> code, int statut) {
    Procedure_Sortie(code);
    return statut;
}

} // namespace

void Fin_Programme(std::string message) {
    throw ErreurFatale{std::move(message)};
}

void Installer_Sortie(void (*procedure)()) {
    ProceduresSortie.push_back(procedure);
}

int Executer_Programme(const std::function<void()>& corps) {
    host::catch_signals();
    std::atexit(Sortie_Imprevue);
    ProgrammeEnCours = true;
    try {
        corps();
    } catch (const ErreurFatale& erreur) {
        write_line("Fatal error : " + erreur.message + ".");
        write_line("Program aborted !");
        write_line();
        return Terminer(0, CodeErreur);
    } catch (const TasEpuise& erreur) {
        Erreur_Tas(erreur.taille);
        return Terminer(CodeErreurTas, CodeErreurTas);
    } catch (const pc::Terminated& fin) {
        return Terminer(CodePremierSignal + fin.signal, CodePremierSignal + fin.signal);
    } catch (const std::exception&) {
        return Terminer(CodeErreur, CodeErreur);
    }
    return Terminer(std::nullopt, EXIT_SUCCESS);
}

std::int32_t Memoire_Libre() {
    return static_cast<std::int32_t>(std::min<std::uint64_t>(host::available_memory(), INT32_MAX));
}

} // namespace Errors
