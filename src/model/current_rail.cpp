/*
 * Keeps the state of track laying: the current rail, its exit point, the reference in use, the
 * recent ones and the drawing mode. Drawing the current rail also updates the current point, and
 * letting go of it redraws it in the normal colours. A change of reference files the old one and
 * refreshes the status line.
 */
#include "model/current_rail.h"

#include "model/rail_routes.h"
#include "model/track_drawing.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/text.h"

#include <algorithm>

inline namespace Traceur {
namespace {

constexpr std::size_t MaxReferences = 8;

void Inserer_Reference(const std::string& reference) {
    // A reference already listed keeps its place and is not brought to the front.
    if (reference.empty() || std::ranges::count(ReferencesRecentes, reference) > 0)
        return;
    ReferencesRecentes.insert(ReferencesRecentes.begin(), reference);
    // The list grows by one at a time, so dropping the last one is enough to hold it at eight.
    if (ReferencesRecentes.size() > MaxReferences)
        ReferencesRecentes.pop_back();
}

} // namespace

void Initialiser() {
    // The pointer is dropped without redrawing the rail, unlike in `Lacher_RailCourant`.
    RailCourant = nullptr;
    PointCourant = {};
    ReferenceCourante.clear();
    ReferencesRecentes.clear();
    OrientationCourante = 1;
    ModeTrace = Normal;
    RailCompare1.reset();
    RailCompare2.reset();
}

void Changer_Reference(std::string reference) {
    // It is the outgoing reference that is filed, so this precedes the assignment: going from A to
    // B puts A among the recent ones.
    Inserer_Reference(ReferenceCourante);
    ReferenceCourante = std::move(reference);
    Afficher_RefMode();
}

// There must be a current rail, as the pointer is used without a test.
void Tracer_RailCourant() {
    const Couleur actif = Reglages.CouleurDirSelect;
    // On a switch the rest keeps the rail colour, so that the selected direction stands out.
    const Couleur reste = Est_Aiguillage(RailCourant->Classe) ? Reglages.CouleurRail : actif;
    Tracer_Rail(*RailCourant, {reste, actif, Reglages.CouleurLargeur, actif});
    PointCourant = Sortie_Rail(*RailCourant);
}

void Lacher_RailCourant() {
    if (RailCourant)
        Tracer_Rail(*std::exchange(RailCourant, nullptr), Couleurs_Normales());
}

std::string Completion_ModeTrace(bool avecDouble) {
    // The dotted modes are tested before `Normal`, so they win if both bits are set. `Normal`
    // alone, without bridge or double line, gives "[1,Nm,OFF]", or "[1,Nm]" when the double line
    // is not asked for.
    const std::string motif = ModeTrace & Pointille         ? "2"
                              : ModeTrace & DoublePointille ? "3"
                              : ModeTrace & CoupePointille  ? "4"
                              : ModeTrace & Normal          ? "1"
                                                            : "";
    const char* ligne = ModeTraceDoubleLigne ? ",ON" : ",OFF";
    return "[" + motif + (ModeTrace & Pont ? ",Br" : ",Nm") + (avecDouble ? ligne : "") + "]";
}

void Afficher_RefMode() {
    const std::string reference = ReferenceCourante.empty() ? "No Reference" : ReferenceCourante;
    Afficher_DerniereLigne(StrTab(reference, 14) + Completion_ModeTrace(true), Champ::Titre);
}

} // namespace Traceur
