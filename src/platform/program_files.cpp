#include "platform/program_files.h"

#include "host/process.h"
#include "pc/disk.h"
#include "platform/errors.h"
#include "platform/text.h"

inline namespace CrtBis {
namespace {

constexpr const char* VarEnviroVELDORAN = "VELDORAN";

std::string Repertoire_Environnement(const char* variable) {
    return NormRepertoire(pc::disk::from_host(host::environment(variable)));
}

bool Essayer_FichierTMP(const std::string& repertoire) {
    FichierTMP = repertoire + std::string(NomFichierTMP);
    return pc::disk::create_private_file(FichierTMP, {});
}

} // namespace

void Trouver_Repertoires() {
    FichierTMP.clear(); // nothing to delete on the way out until the disk is known
    if (!pc::disk::mount())
        Fin_Programme("Cannot find current directory");
    FichierTMP = NomFichierTMP;
    RepertoireVELDORAN = Repertoire_Environnement(VarEnviroVELDORAN);
    if (RepertoireVELDORAN.empty())
        RepertoireVELDORAN = pc::disk::from_host(host::executable_directory());
    // In full, since the file chooser moves the current directory.
    RepertoireVELDORAN = NormRepertoire(pc::disk::full_path(RepertoireVELDORAN));
}

std::string Fichier_Programme(std::string_view nom) {
    return RepertoireVELDORAN + std::string(nom);
}

void Verifier_FichierTMP() {
    // Taken whole: a directory cut short is another directory, or ends inside a name.
    std::string repertoire = Repertoire_Environnement("TEMP");
    if (repertoire.empty())
        repertoire = Repertoire_Environnement("TMP");
    if ((repertoire.empty() || !Essayer_FichierTMP(repertoire)) && !Essayer_FichierTMP("C:\\"))
        Fin_Programme("Cannot create TMP file -> " + FichierTMP);
    FichierTMP = pc::disk::full_path(FichierTMP, pc::disk::Entry::own);
    Detruire_FichierTMP();
}

void Detruire_FichierTMP() {
    if (!FichierTMP.empty())
        pc::disk::remove_file(FichierTMP);
}

} // namespace CrtBis
