/*
 * Steps a line mode through its patterns and puts it into words.
 */
#include "model/line_mode.h"

#include "platform/text.h"

inline namespace Rails {

ModeLigne Motif_Suivant(ModeLigne statut) {
    constexpr int PremierModeTrace = Pointille;
    constexpr int DernierModeTrace = CoupePointille;
    // The bits from Pointille up. Doubling them gives the next pattern, and going past
    // CoupePointille gives solid: mode 5 becomes 13, 21, 37, then 5 again.
    const int motif = statut & ~(PremierModeTrace - 1);
    const int suivant = motif == 0 ? PremierModeTrace : 2 * motif;
    return static_cast<ModeLigne>((statut & ~motif) | (suivant > DernierModeTrace ? 0 : suivant));
}

TextesMode ModeTrace_Info(ModeLigne statut, int largeur) {
    const auto etiquette = [&](std::string_view nom) { return largeur ? StrTab(nom, largeur - 1) + ": " : ""; };
    // Of several patterns the highest bit wins, as in Mode_EpaisseurLigne.
    const char* mode = statut & CoupePointille    ? "Dotted (4)"
                       : statut & DoublePointille ? "Center (3)"
                       : statut & Pointille       ? "Dotted (2)"
                                                  : "Solid (1)";
    return {etiquette("Mode") + mode, etiquette("Width") + (statut & Pont ? "Thick (Br)" : "Normal (Nm)")};
}

} // namespace Rails
