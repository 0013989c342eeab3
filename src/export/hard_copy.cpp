/*
 * Prints a copy of the screen on an Epson or PCL printer. Traitement_HardCopy gathers the port,
 * the resolution and the shared settings, and gives up at the first question left unanswered.
 * Imprimer_Ecran then sends the opening, the bands and the closing of the stream, and its result
 * decides which message appears.
 */
#include "export/hard_copy.h"

#include "export/export_dialogs.h"
#include "export/screen_copy.h"
#include "platform/boxes.h"
#include "platform/list_menu.h"
#include "platform/printer.h"
#include "platform/text.h"

inline namespace HardCopy {
namespace {

using enum TypeImprimante;

constexpr std::array ResolutionsPCL{75, 100, 150, 300, 600};

std::optional<int> Choisir_Resolution() {
    TypeMenu items;
    for (const int dpi : ResolutionsPCL)
        items.push_back(StrTab("# " + NumStr(dpi), 6) + "dpi ");
    const auto choix = Menu_EnFenetre("RESOLUTION", {140, 150}, {ChoixSurBlanc, 4, 2, 5}, items);
    // Returns the resolution itself, not its position: the third item gives 150.
    return choix ? std::optional(ResolutionsPCL[*choix]) : std::nullopt;
}

bool Imprimer_Ecran(int port, TypeImprimante imprimante, int dpi) {
    CopieEcran copie;
    const auto flux = imprimante == EPSON ? Flux_Epson(copie.Points()) : Flux_PCL(copie.Points(), imprimante, dpi);
    Impression impression(port);
    impression.Sortie_Imprimante(flux.ouverture);
    // The first `bandesDues` bands go out even after an error; past them an error stops the loop.
    // With 3 due out of 10 and a failure on the first, three are sent.
    for (std::size_t i = 0; i < flux.bandes.size() && (i < flux.bandesDues || !impression.ErreurImpression()); ++i) {
        impression.Sortie_Imprimante(flux.bandes[i]);
        copie.Afficher_Avancement(i + 1, flux.bandes.size());
    }
    // Sent after a failure too, so that the stream gets its ending.
    impression.Sortie_Imprimante(flux.cloture);
    impression.Terminer();
    // Read after Terminer, so that an error raised while finishing counts as well.
    return !impression.ErreurImpression();
}

} // namespace

void Traitement_HardCopy(TypeImprimante imprimante) {
    const auto port = Choisir_PortImprimante();
    if (!port)
        return;
    // The 0 becomes an optional that holds 0, which passes the test below: an Epson is not asked
    // for a resolution, yet does not look like a cancelled menu.
    const auto dpi = imprimante == EPSON ? 0 : Choisir_Resolution();
    if (!dpi || !Choisir_Parametres_HardCopy())
        return;
    const std::string modele = imprimante == EPSON        ? "EPSON-IBM"
                               : imprimante == HPLaserJet ? "HP LaserJet"
                                                          : "HP DeskJet";
    if (Imprimer_Ecran(*port, imprimante, *dpi))
        Fenetre_Info("HardCopy on " + modele + " completed");
    else
        Signaler_ErreurImpression(*port, " (" + modele + ')');
}

} // namespace HardCopy
