/*
 * Keeps the cab windows as a stack, each with the piece of screen it hides. Adding or removing one
 * happens with all cabs lifted off the screen: the saved pieces go back, the list changes, and the
 * guard then saves and draws every cab anew. A press goes to the topmost cab under the pointer,
 * which is raised, removed, dragged or operated. A dragged cab leaves the list and comes back on
 * top.
 */
#include "digital/cab_windows.h"

#include "digital/cab_panel.h"
#include "digital/emergency_key.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/view.h"

#include <algorithm>
#include <vector>

inline namespace DCCLocos {
namespace {

constexpr Pixel CentreFenetreLoco = CadreFenetreLoco.centre();

/// From the bottom one to the top one.
std::vector<TypeFenetreLoco> ListeFenetreLoco;
using TypeFenetreLocoPtr = std::vector<TypeFenetreLoco>::iterator;

/// The topmost one at `Click`.
std::optional<TypeFenetreLocoPtr> Chercher_FenetreLoco() {
    for (auto fenetre = ListeFenetreLoco.end(); fenetre != ListeFenetreLoco.begin();)
        if ((--fenetre)->Clicke(CadreFenetreLoco.inset(1)))
            return fenetre;
    return std::nullopt;
}

bool Est_Couverte(TypeFenetreLocoPtr fenetre) {
    // Only later entries can lie above this one. All cabs have the same size, so comparing corners
    // is enough: a cab 128 pixels to the right still covers, one 129 pixels away does not.
    return std::any_of(fenetre + 1, ListeFenetreLoco.end(), [&](const TypeFenetreLoco& autre) {
        const Pixel ecart = autre.Coin - fenetre->Coin;
        return std::abs(ecart.x) <= CadreFenetreLoco.right && std::abs(ecart.y) <= CadreFenetreLoco.bottom;
    });
}

void Ajouter_FenetreLoco(TypeFenetreLoco fenetre) {
    // Must be taken before the list changes: its end of scope draws the cabs from the new list.
    const auto plan = Soulever_FenetresLoco();
    ListeFenetreLoco.push_back(std::move(fenetre));
}

TypeFenetreLoco Supprimer_FenetreLoco(TypeFenetreLocoPtr place) {
    const auto plan = Soulever_FenetresLoco();
    // Moved out first, since `erase` destroys the entry and invalidates `place`.
    TypeFenetreLoco fenetre = std::move(*place);
    ListeFenetreLoco.erase(place);
    return fenetre;
}

void Tracer_CadreXOR(const TypeFenetreLoco& fenetre) {
    // Drawing the same outline twice in XOR mode restores the pixels, so nothing has to be saved.
    const EtatGraphique etat(ModeBit::Xor);
    Ecran.rectangle(fenetre.Cadre(), {TeintesFenetreLoco.encre});
}

/// The outline of a cab that is not in the list follows the mouse until the button, up or down at first, changes.
/// The cab is then the top one.
void Deplacer_FenetreLoco(TypeFenetreLoco fenetre, bool enMarche) {
    const bool presse = Souris_Pressee();
    const Pixel prise = Click - fenetre.Coin;
    // Limits for the cab's centre, shifted below to limits for the pointer. A cab held 10 pixels
    // from its left edge, with its centre at 64, has them moved 54 to the left.
    const Rect centres{69, dYIcones + 35, MaxScrnX - 69, MaxScrnY - dYDerLigne - 35};
    const FormeSouris forme(Souris_Forme_Vide);
    const auto domaine = Souris_Rectangle(centres.moved(prise - CentreFenetreLoco));
    const auto posee = [&] { return Souris_Pressee() != presse || (enMarche && Urgence_Demandee()); };
    while (!posee()) {
        fenetre.Coin = Click - prise;
        Tracer_CadreXOR(fenetre);
        Attendre([&] { return posee() || Click != fenetre.Coin + prise; });
        // `Coin` has not changed since the first drawing, so this erases exactly that outline.
        Tracer_CadreXOR(fenetre);
    }
    Placer_Souris(Click); // the desktop's pointer may have gone further
    Ajouter_FenetreLoco(std::move(fenetre));
}

void Traiter_FenetreLoco(TypeFenetreLocoPtr fenetre, bool enMarche) {
    // Dragging removes the cab from the list, after which `fenetre` may no longer be used.
    if (fenetre->Clicke(ZoneTitreLoco))
        return Deplacer_FenetreLoco(Supprimer_FenetreLoco(fenetre), enMarche);
    Changer_LocoFenetre(*fenetre);
    if (enMarche)
        Conduire_Loco(*fenetre, Tracer_FenetresLoco);
    Tracer_FenetresLoco();
}

} // namespace

void Creer_FenetreLoco(bool enMarche) {
    if (Locos_Vide())
        return Fenetre_Erreur("* No Loco has been defined *");
    // With the pointer on the cab's centre, the limits in `Deplacer_FenetreLoco` need no shift.
    Placer_Souris(Centre_Scrn());
    Deplacer_FenetreLoco({.Coin = Centre_Scrn() - CentreFenetreLoco, .LocoDCC = &ListeLocosDCC.front()}, enMarche);
}

void Tracer_FenetresLoco() {
    std::ranges::for_each(ListeFenetreLoco, Tracer_FenetreLoco);
}

void Poser_FenetresLoco() {
    // Bottom to top, so that each saved piece includes the cabs already drawn beneath it.
    for (TypeFenetreLoco& fenetre : ListeFenetreLoco) {
        fenetre.Dessous = Ecran.save(fenetre.Cadre());
        Tracer_FenetreLoco(fenetre);
    }
}

Garde Soulever_FenetresLoco() {
    // Top to bottom, the reverse of `Poser_FenetresLoco`; otherwise parts of overlapping cabs
    // would come back.
    for (auto fenetre = ListeFenetreLoco.rbegin(); fenetre != ListeFenetreLoco.rend(); ++fenetre)
        Ecran.put(fenetre->Coin, fenetre->Dessous);
    return Garde(Poser_FenetresLoco);
}

bool Click_SurFenetreLoco() {
    return Chercher_FenetreLoco().has_value();
}

bool Cliquer_FenetresLoco(bool enMarche) {
    const auto fenetre = Chercher_FenetreLoco();
    if (!fenetre)
        return false;
    // A covered cab only comes to the top; its controls need another press.
    if (Est_Couverte(*fenetre))
        Ajouter_FenetreLoco(Supprimer_FenetreLoco(*fenetre));
    else if (AltPresse())
        Supprimer_FenetreLoco(*fenetre);
    else
        Traiter_FenetreLoco(*fenetre, enMarche);
    // Holding Alt must not remove the next cab as well. An emergency key ends the wait.
    Attendre_SaufUrgence(std::not_fn(AltPresse));
    return true;
}

void Detruire_FenetresLoco() {
    ListeFenetreLoco.clear();
}

} // namespace DCCLocos
