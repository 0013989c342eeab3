/*
 * Runs the menu that loads and saves layouts and replaces the catalogue. The menu loop runs the
 * commands until `Id` changes, through the return command or the pop-up bar. Loading a catalogue
 * discards the layout, so it asks first if there is one.
 */
#include "editor/disk_menu.h"

#include "editor/catalogue_lists.h"
#include "editor/editing_keys.h"
#include "editor/editing_menu.h"
#include "editor/layout_file.h"
#include "editor/selection_mode.h"
#include "model/catalogue.h"
#include "model/layout.h"
#include "pc/disk.h"
#include "platform/boxes.h"
#include "platform/file_chooser.h"
#include "platform/settings.h"
#include "platform/text.h"

inline namespace IcoDisk {
namespace {

/// The layout goes with the catalogue it was laid from, but only once the new one is known to be sound.
void Charger_FichierDAT() {
    if (!Reseau_Vide() && !Test_OUINon("Do you really wish to", "load another DAT File ?"))
        return;
    const auto choisi = Choisir_Fichier(ExtDAT);
    if (!choisi)
        return;
    const std::string nom = pc::disk::full_path(*choisi);
    // The new catalogue is read into a local variable. If that fails, the layout, the catalogue
    // and the settings are all still as they were.
    auto catalogue = Chargement_Rails_Cfg(nom);
    if (!catalogue)
        return Signaler_ErreurLecture(nom);
    // The layout goes while its own catalogue is still in place; the other order would leave its
    // objects beside a catalogue they were not laid from.
    Detruire_Reseau();
    Catalogue = std::move(*catalogue);
    Reglages.FichierDAT = nom;
    Fenetre_Info("* New DAT File : " + StrMax(nom, 30) + " *");
}

} // namespace

void Traitement_Disque(char& Id) {
    // The last command has no name and no drawing: it only binds the help key, since this menu
    // does not hand its other keys to Traitement_Touche.
    const std::vector<Commande> commandes{
        Commande_Aide("UPGRADE"),
        Commande_Retour(Aller(Id, idMAIN)),
        {.nom = "ChargerLYO",
         .dessin = "ChargementLYO",
         .teintes = TeintesDessin,
         .touche = _AltL,
         .action = Charger_Reseau},
        {.nom = "SauverLYO",
         .dessin = "SauvegardeLYO",
         .teintes = TeintesDessin,
         .touche = _AltS,
         .actif = Reseau_NonVide,
         .action = [] { Sauvegarder_Reseau(true); }},
        {.nom = "ChargerDAT",
         .dessin = "ChargementDAT",
         .teintes = TeintesDessin,
         .touche = _AltD,
         .action = Charger_FichierDAT},
        {.nom = "~Current DAT File", .touche = _AltC, .action = Afficher_FichierDAT},
        {.touche = ToucheAide, .action = [] { Traitement_Touche(ToucheAide); }},
    };
    Traiter_Menu({.commandes = commandes,
                  .fini = Menu_Quitte(Id),
                  .titre = Titre_Fixe("<DISK ACCESS> Menu"),
                  .surClic = [&] { return Proposer_PopUp(Id); },
                  .surCtrl = Traitement_Selection});
}

} // namespace IcoDisk
