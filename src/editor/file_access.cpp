/*
 * Saves and loads the text of a file kind described by GenreFichier. A save checks the name,
 * passes the text through the temporary file, packs it, unpacks it again for comparison and only
 * then replaces the target. A load reads, unpacks, passes the text through the temporary file and
 * hands it to the caller's analyser. `courant` changes only after a replacement that succeeded.
 */
#include "editor/file_access.h"

#include "editor/container.h"
#include "model/catalogue.h"
#include "pc/disk.h"
#include "platform/boxes.h"
#include "platform/file_chooser.h"
#include "platform/input.h"
#include "platform/program_files.h"
#include "platform/text.h"
#include "platform/text_entry.h"

inline namespace Disque {
namespace {

constexpr int NomMontre = 30;

/// The text as the temporary file gives it back.
std::optional<std::string> Passer_Par_FichierTMP(std::string_view texte) {
    // Made before the file is, so that the clean-up runs on each way out, a failed creation
    // included.
    const Garde menage(Detruire_FichierTMP);
    return pc::disk::create_private_file(FichierTMP, texte) ? pc::disk::read_file(FichierTMP, texte.size())
                                                            : std::nullopt;
}

/// The full path to save under; nothing when the name is refused.
std::optional<std::string> Nom_Complet(const GenreFichier& genre, std::string_view nom, const std::string& courant) {
    // The chooser opens files whose names could not be typed, and those can be saved again.
    if (nom != courant && !NomFichier_Valide(nom))
        return std::nullopt;
    const auto parties = pc::disk::split(nom);
    // A name that ends in a directory has no file part and is refused with the same message as a
    // missing directory.
    if (parties.name.empty() || !pc::disk::is_directory(parties.directory)) {
        Fenetre_Erreur("* Can't find such directory *");
        return std::nullopt;
    }
    // The name is completed before it is compared, so one typed without its extension can still
    // match `courant` and skip the overwrite question.
    const std::string complet = Nom_Ecriture(Avec_Extension(nom, genre.extension));
    if (complet == courant)
        return courant;
    return Ecrasement_Accepte(complet) ? std::optional(complet) : std::nullopt;
}

/// The bytes of the file, packed by way of the temporary file. Nothing unless they read back, header, make and text, as
/// a load will read them, and the text is sound.
std::optional<std::string> Rediger_Fichier(const GenreFichier& genre, std::string_view texte, const Analyseur& relire) {
    const auto ecrit = Passer_Par_FichierTMP(texte);
    // An empty optional is unequal to any text, so this test covers a failed temporary file as
    // well as an altered text. The dereference of `ecrit` below relies on it.
    if (ecrit != texte || !relire(texte))
        return std::nullopt;
    std::string fichier = Compresser(genre.entete, Catalogue.NomMarqueDAT, *ecrit);
    const auto relu = Decompresser(fichier, genre.entete);
    // Comparing the make matters because Decompresser ends it at the first '\r': "AB\rC" would
    // come back as "AB", and the save is refused.
    if (!relu || relu->marque != Catalogue.NomMarqueDAT || relu->texte != texte)
        return std::nullopt;
    return fichier;
}

} // namespace

std::optional<std::string> Demander_Nom(const GenreFichier& genre, const std::string& courant) {
    const auto fenetre = Ouvrir_FenetreFichier(genre.titre, 90);
    return Entrer_Texte(
        {"Save as [" + std::string(genre.extension) + "] :", {4, 2}, 22, Longueur_Nom(courant), courant});
}

void Sauvegarder_Fichier(const GenreFichier& genre, std::string_view nom, std::string& courant,
                         const std::function<std::string()>& rediger, const Analyseur& relire) {
    const auto complet = nom.empty() ? std::nullopt : Nom_Complet(genre, nom, courant);
    if (!complet)
        return;
    const bool sauve = Patienter([&] {
        const auto fichier = Rediger_Fichier(genre, rediger(), relire);
        // The target is replaced only once the whole content has been built and checked, so a text
        // that fails leaves the existing file alone.
        return fichier && pc::disk::replace_file(*complet, *fichier);
    });
    if (!sauve)
        return Fenetre_Erreur("* Error(s) while saving " + std::string(genre.nom) + " *");
    courant = *complet;
    Fenetre_Info("* " + std::string(genre.sauve) + " saved as : " + StrMax(courant, NomMontre) + " *");
}

std::optional<std::string> Charger_Fichier(const GenreFichier& genre, const Analyseur& analyser) {
    const auto nom = Choisir_Fichier(genre.extension);
    if (!nom)
        return std::nullopt;
    const auto fichier = pc::disk::read_file(*nom, genre.tailleMax);
    // An unreadable file is unpacked as empty text. The copy that value_or makes may die with the
    // lambda, since Conteneur owns its strings.
    const auto conteneur = Patienter([&] { return Decompresser(fichier.value_or(""), genre.entete); });
    const auto texte = conteneur ? Passer_Par_FichierTMP(conteneur->texte) : std::nullopt;

    // The order of the tests sorts the failures: read but not unpacked is a bad header; not read,
    // or lost in the temporary file, is a read error. The analyser runs last, on a complete text,
    // and its refusal names the make stored in the file.
    if (fichier && !conteneur)
        Fenetre_Erreur("* Loaded file has a bad header. Use UPGRDVDN *");
    else if (!conteneur || !texte)
        Signaler_ErreurLecture(*nom);
    else if (!Patienter([&] { return analyser(*texte); }))
        Fenetre_Erreur("* '" + conteneur->marque.substr(0, NomMontre) + "' (DAT file) is expected to be loaded *");
    else
        return pc::disk::full_path(*nom);
    return std::nullopt;
}

void Signaler_ErreurLecture(std::string_view nom) {
    Fenetre_Erreur("* Error(s) while reading " + StrMax(nom, NomMontre) + " *");
}

} // namespace Disque
