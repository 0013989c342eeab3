/*
 * Builds the path from the sound directory, the bare name kept in the locomotive and the
 * extension, and clears that name when playing fails.
 */
#include "digital/loco_sound.h"

#include "platform/boxes.h"
#include "platform/program_files.h"
#include "platform/sound.h"
#include "platform/voc_file.h"

inline namespace DCCLocos {

bool Jouer_SonLoco(TypeLocoDCC& loco) {
    if (PlayVOCSound(Fichier_Programme(LocalFichiersVOC).append(loco.FichierVOC).append(ExtVOC)))
        return true;
    Fenetre_Erreur("* Error(s) while opening/reading VOC SoundFile *");
    loco.FichierVOC.clear();
    return false;
}

} // namespace DCCLocos
