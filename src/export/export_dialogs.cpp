/*
 * Holds the questions and messages that several exports have in common. Answers come back as
 * optionals, and an empty one tells the caller to stop. Demander_NomExport builds on
 * Entrer_SousInvite, while the port functions share Nom_Port for their wording.
 */
#include "export/export_dialogs.h"

#include "model/layout.h"
#include "pc/printer.h"
#include "platform/boxes.h"
#include "platform/file_chooser.h"
#include "platform/list_menu.h"
#include "platform/text.h"
#include "platform/text_entry.h"

inline namespace Exportation {
namespace {

constexpr int NomMontre = 20;

std::string Nom_Port(int port) {
    return "LPT" + NumStr(port) + ':';
}

} // namespace

std::optional<std::string> Entrer_SousInvite(std::string_view invite, int ligne, int maximum, std::string texte) {
    Ecrire_TexteCouleur(invite, {ligne, 1}, TeintesSaisie);
    // The field is two narrower than the prompt, so a prompt of 34 gets 32. `maximum` limits the
    // text separately and may exceed that width.
    return Entrer_Texte({"", {ligne + 1, 1}, Longueur(invite) - 2, maximum, std::move(texte)});
}

std::optional<std::string> Demander_NomExport(const GenreExport& genre, Garde fenetre) {
    const std::string propose = Avec_Extension(FichierCourant, genre.extension);
    const auto saisi = Entrer_SousInvite(genre.invite, genre.ligne, Longueur_Nom(propose), propose);
    // Closed before the name is checked, so the dialog is gone when the question about overwriting
    // comes.
    fenetre.Terminer();
    if (!saisi)
        return std::nullopt;
    const std::string nom = Avec_Extension(*saisi, genre.extension);
    if (!NomFichier_Valide(nom, propose))
        return std::nullopt;
    const std::string fichier = Nom_Ecriture(nom);
    // A cancelled entry, a rejected name and a refusal to overwrite all give the same empty
    // result.
    return Ecrasement_Accepte(fichier) ? std::optional(fichier) : std::nullopt;
}

void Annoncer_Export(const GenreExport& genre, std::string_view nom, bool ecrit) {
    if (ecrit)
        Fenetre_Info("* " + std::string(genre.nom) + " File saved as : " + StrMax(nom, NomMontre) + " *");
    else
        Fenetre_Erreur("* Error(s) while creating " + std::string(genre.nom) + " File *");
}

std::optional<int> Choisir_PortImprimante() {
    TypeMenu items;
    for (int port = 1; port <= pc::printer::port_count; ++port)
        items.push_back("# " + Nom_Port(port) + ' ');
    const auto choix = Menu_EnFenetre("PORT", {140, 130}, {ChoixSurBlanc, 5, 2, 3}, items);
    // Menu positions start at 0 and ports at 1, so the first item gives LPT1.
    return choix ? std::optional(static_cast<int>(*choix) + 1) : std::nullopt;
}

void Signaler_ErreurImpression(int port, std::string_view modele) {
    // `modele` is appended as it stands, so the caller supplies the space in front.
    Fenetre_Erreur("* Error(s) while printing on " + Nom_Port(port) + std::string(modele) + " *");
}

} // namespace Exportation
