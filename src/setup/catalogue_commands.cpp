#include "setup/catalogue_commands.h"

#include "model/catalogue_text.h"
#include "pc/disk.h"
#include "platform/boxes.h"
#include "platform/file_chooser.h"
#include "platform/program_files.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "platform/text_reader.h"
#include "setup/add_mode.h"

inline namespace SETUPVDN {
namespace {

/// The catalogue that a typed name stands for; nothing when the user has cancelled, or has been told of a bad name.
std::optional<std::string> Nom_FichierDAT(const std::optional<std::string>& saisi) {
    if (!saisi)
        return std::nullopt;
    const auto parties = pc::disk::split(*saisi);
    if (parties.name.empty() || (!parties.extension.empty() && StrMaj(parties.extension) != ExtDAT)) {
        Fenetre_Erreur("* Bad DAT File name *");
        return std::nullopt;
    }
    return Nom_Ecriture(Avec_Extension(*saisi, ExtDAT));
}

/// Whether a copy can be made in the directory of a file.
bool Copie_Possible(const std::string& fichier) {
    const std::string copie = pc::disk::split(fichier).directory + std::string(NomFichierTMP);
    const Garde menage([&] { pc::disk::remove_file(copie); });
    return pc::disk::create_private_file(copie, {});
}

} // namespace

void Creer_FichierDAT() {
    auto fenetre = Ouvrir_FenetreFichier("CREATE DAT FILE", 125);
    const auto saisi = Entrer_Texte({"Save as [.DAT] :", {4, 2}, 22, MaxChaine});
    const auto fichier = Nom_FichierDAT(saisi);
    const auto marque = fichier ? Entrer_Texte({"Tracks' Name :", {6, 2}, 24, MaxChaine}) : std::nullopt;
    if (!marque)
        return;
    const auto saisie =
        Entrer_Texte({"Measure Unit (2 char. max.) :", {8, 2}, 9, MaxUnite, StrCompact(Catalogue.UniteMesure)});
    fenetre.Terminer();
    if (!saisie)
        return;
    // Proposed from a catalogue, it may end in a CR once edited.
    const std::string unite(Champ(*saisie));
    Catalogue = {*marque, unite};
    if (!NomFichier_Valide(Avec_Extension(*saisi, ExtDAT)) || !Ecrasement_Accepte(*fichier))
        return;

    // A trial, before the user has typed any piece. A file that is there keeps its contents for now.
    const std::string corps = Corps_Nouveau(*marque, unite);
    if (!pc::disk::replace_file(*fichier, pc::disk::read_file(*fichier, TailleMaxDAT).value_or(Texte_Catalogue(corps))))
        return Fenetre_Erreur("* Can't create this file *");
    Ajouter_References({*fichier, corps, "creation"});
}

void Ajouter_FichierDAT() {
    auto fenetre = Ouvrir_FenetreFichier("ADD DATA IN DAT FILE", 90);
    const auto saisi = Entrer_Texte({"Load [.DAT] :", {4, 2}, 25, MaxChaine});
    fenetre.Terminer();
    const auto fichier = Nom_FichierDAT(saisi);
    if (!fichier)
        return;
    const auto texte = pc::disk::read_file(*fichier, TailleMaxDAT);
    if (!texte)
        return Fenetre_Erreur("* Can't find DAT File *");
    const auto copie = Copier_Catalogue(*texte);
    if (!copie)
        return Fenetre_Erreur("* Bad version of DAT File : use UPGRDVDN *");
    if (!Copie_Possible(*fichier))
        return Fenetre_Erreur("* Can't create TMP File *");

    // The file keeps what it holds until a piece is added, but it must be one that can be written.
    if (!pc::disk::replace_file(*fichier, *texte))
        return Fenetre_Erreur("* Error(s) occured on disk *");
    Catalogue = copie->entete;
    Ajouter_References({*fichier, copie->corps, "adding", copie->lignes});
}

} // namespace SETUPVDN
