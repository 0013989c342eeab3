/*
 * Adds, changes, deletes and lists the locomotives of ListeLocosDCC. The address is asked first
 * and decides whether an existing entry is deleted, changed or a new one made. Apart from a
 * deletion, the dialog works on a copy, and the list is touched only once the name, the speed and,
 * with an active sound card, the sound have all been accepted.
 */
#include "digital/loco_editor.h"

#include "digital/entry_fields.h"
#include "digital/loco_sound.h"
#include "model/locos.h"
#include "pc/disk.h"
#include "platform/boxes.h"
#include "platform/file_chooser.h"
#include "platform/input.h"
#include "platform/program_files.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/voc_file.h"

#include <algorithm>

inline namespace IcoDCC1 {
namespace {

/// The longest message whose box fits the narrowest screen.
constexpr int MaxMessage = 70;

/// The entry lines that follow the address.
bool Saisir_Parametres(TypeLocoDCC& loco) {
    const auto nom = Saisir_Texte(4, "Train's Name", loco.NomLoco);
    // A cancelled name skips this question and leaves the speed empty, so the single test below
    // covers both.
    const auto maxVitesse = nom ? Saisir_Entier(6, "Max. Speed", 1, MaxVitesseLocoDCC, loco.MaxVitesse) : std::nullopt;
    if (!maxVitesse)
        return false;
    loco.NomLoco = *nom;
    loco.MaxVitesse = *maxVitesse;
    // A speed of 10 under a new maximum of 8 becomes 8.
    loco.Vitesse = std::min(loco.Vitesse, loco.MaxVitesse);
    loco.SensLoco = 1;
    if (CarteSonActive()) {
        Ecrire_TexteCentre("Press any key and select SoundFile ", 8);
        Patienter(Attendre_Accuse);
    }
    return true;
}

/// A column of the list, which keeps a blank before the next one, however long its text.
std::string Colonne(std::string_view texte, int largeur) {
    // A width of 6 keeps at most 5 characters, then pads to 6.
    return StrTab(texte.substr(0, largeur - 1), largeur);
}

/// The sound that is chosen is played once, for the user to hear.
bool Choisir_Son(TypeLocoDCC& loco) {
    const auto fichier = Choisir_Fichier(ExtVOC, Fichier_Programme(LocalFichiersVOC),
                                         "* Can't find SOUNDS\\ directory or empty SOUNDS\\ directory *");
    if (!fichier)
        return false;
    // Only the bare name is kept; Jouer_SonLoco puts the directory and the extension back.
    loco.FichierVOC = pc::disk::split(*fichier).name;
    if (!Jouer_SonLoco(loco))
        return false;
    // Stops the sound on return, also when a key or the mouse ends the wait early.
    const Garde silence(StopVOCSound);
    Patienter([] { Attendre([] { return Touche_Ou_Souris() || sbReady; }); });
    return true;
}

} // namespace

void Saisir_Loco() {
    auto fenetre = Ouvrir_FenetreParametres("LOCO PARAMETERS", 130);
    const auto adresse = Saisir_Entier(2, "Address", MinAdrLoco, MaxAdrLoco, MinAdrLoco);
    const TypeLocoDCC* ancienne = adresse ? AdresseLoco_Trouvee(*adresse) : nullptr;
    // Yes deletes the entry and ends the dialog; any other answer goes on to change it.
    if (ancienne &&
        Test_OUINon("This Address is already used by another Loco.", "Delete this Address ? ([NO], [ESC] : modify)"))
        return ListeLocosDCC.Supprimer(*ancienne);

    // The fallback address only fills the record after a cancelled entry, which the next line then
    // rejects.
    TypeLocoDCC loco = ancienne ? *ancienne : TypeLocoDCC{.Adresse = adresse.value_or(MinAdrLoco)};
    const bool saisie = adresse && Saisir_Parametres(loco);
    // Closed before the file chooser or a message box opens.
    fenetre.Terminer();
    if (!saisie || (CarteSonActive() && !Choisir_Son(loco)))
        return Fenetre_Erreur("* Error(s) in Parameters or [ESC] *");

    // The old entry goes first, so that the address is not listed twice. `ancienne` must not be
    // used after this.
    if (ancienne)
        ListeLocosDCC.Supprimer(*ancienne);
    ListeLocosDCC.Inserer(loco);
    const std::string message = "* DCC-Loco added : " + loco.NomLoco + " [" + NumStr(loco.Adresse) + ", " +
                                NumStr(loco.MaxVitesse) + ", " + StrMaj(loco.FichierVOC) + "] *";
    Fenetre_Info(message.substr(0, MaxMessage));
}

void Lister_Locos() {
    if (Locos_Vide())
        return Fenetre_Erreur("* No Loco has been already defined *");
    TypeMenu items;
    for (const TypeLocoDCC& loco : ListeLocosDCC)
        items.push_back('#' + Colonne(NumStrDroite(loco.Adresse, 3), 6) + Colonne(loco.NomLoco, 21) +
                        Colonne(StrMaj(loco.FichierVOC), 21) + Colonne(NumStr(loco.MaxVitesse), 3));
    // Sorting as text works because the addresses are aligned to the right: "  9" comes before "
    // 10".
    std::ranges::sort(items);
    const auto fenetre = Ouvrir_Fenetre_Centree("ALREADY-DEFINED LOCOS", {450, 215});
    Afficher_Tableau({{"Addr", 2}, {"Train's Name", 8}, {"VOC File", 29}, {"Max.Sp", 47}}, 9, items);
}

} // namespace IcoDCC1
