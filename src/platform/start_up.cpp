/*
 * Brings up the toolkit in a fixed order: drives, graphics mode, view and working palette, with
 * the icons loaded last from the program's file.
 */
#include "platform/start_up.h"

#include "platform/file_chooser.h"
#include "platform/icons.h"
#include "platform/program_files.h"
#include "platform/view.h"

inline namespace InitFin {

void Initialiser_Interface(const std::string& titre) {
    Disque::Initialiser_Cfg();
    Installer_ModeGraphique_Cfg(titre);
    FnctScrn::Initialiser_Cfg();
    GraphBis::Initialiser_Cfg();
    Chargement_Icones(Fichier_Programme(FichierGPH));
}

} // namespace InitFin
