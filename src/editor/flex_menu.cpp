/*
 * Lays flexible tracks between two ends and handles clicks on those already laid. The laying
 * commands share Poser_Flex: the user picks a first end, a function given to the command derives
 * the second from it, and Calculer_FlexRail receives both. A left click goes to Traiter_FlexRail,
 * which deletes, restyles or describes the track under the pointer.
 */
#include "editor/flex_menu.h"

#include "editor/dialogs.h"
#include "editor/editing_menu.h"
#include "editor/flex_reshaping.h"
#include "editor/object_clicks.h"
#include "editor/pickers.h"
#include "model/catalogue.h"
#include "model/current_rail.h"
#include "model/layout.h"
#include "model/rails.h"
#include "model/undo.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/list_menu.h"
#include "platform/status_line.h"
#include "platform/view.h"

inline namespace IcoFlexRail {
namespace {

constexpr std::string_view TitreParametres = "FLEXTRACK PARAMETER(S)";

void Afficher_MenuFlex() {
    Afficher_DerniereLigne("<FLEXIBLE> Menu  " + Completion_ModeTrace(false), Champ::Titre);
}

/// The tag of the kind of end: '1' a rail, '2' a point, '3' a flexible track.
std::optional<char> Choisir_TypeExtremite() {
    // Rows depend on what the layout holds, so the result is the first character of the chosen
    // row, not its index. Without rails, row 0 is the point, and the function still returns '2'.
    TypeMenu items;
    if (!Rails_Vide())
        items.emplace_back("1  Connected to Rail    ");
    items.emplace_back("2  Connected to Point   ");
    if (!ListeFlexRails.empty())
        items.emplace_back("3 Connected to Flexible ");
    const auto choix = Menu_EnFenetre("FLEXIBLE END", {240, 125}, {ChoixSurBlanc, 3, 2, 3}, items);
    return choix ? std::optional(items[*choix].front()) : std::nullopt;
}

std::optional<Extremite> Choisir_BoutFlex() {
    const auto invite = Inviter("Select a Flexible end [MOUSE] / Cancel [ESC]");
    for (;;) {
        // Pending input is dropped on each round, so that only a fresh key or press counts, even
        // after the error box.
        Vider_Entrees();
        const auto touche = Attendre_Touche_Ou_Souris();
        if (touche == _Escape)
            return std::nullopt;
        // Keys other than Escape are ignored; no key at all means a press of the mouse, and
        // `Click` can be used.
        if (touche)
            continue;
        if (const auto bout = Chercher_FlexExtremite(Reel(Click))) {
            Tracer_Tangente(*bout, ModeBit::Copie);
            // Waits for the release, so that the same press is not taken as the answer to the next
            // question.
            Attendre_Souris_Relachee();
            return bout;
        }
        Fenetre_Erreur("* Can't find any flexible end near Mouse Pointer *");
    }
}

/// The first end or, when that is given, the second.
std::optional<Extremite> Choisir_Extremite(std::optional<Extremite> premiere = {}) {
    const auto type = Choisir_TypeExtremite();
    // A cancelled menu leaves `type` empty, which equals neither character, and the last line then
    // returns nothing.
    if (type == '1') {
        const auto invite = Inviter("Select a Rail [MOUSE & SPACE] / Cancel [ESC]");
        return Choisir_Rail();
    }
    if (type == '2') {
        const auto invite = Inviter("Select a Point [MOUSE] / Cancel [ESC]");
        // The second end is proposed facing the first: a first direction of 30 gives 210. With no
        // first end the proposal is 0.
        return premiere ? Choisir_Point(NormDeg(premiere->Direction + 180), premiere->Position) : Choisir_Point(0);
    }
    return type ? Choisir_BoutFlex() : std::nullopt;
}

/// The far end of an element laid from `depart`, pointing back along it.
Extremite Bout_Oppose(Extremite depart, double longueurRayon, double angle) {
    // An element is built only to find where it would end. Its exit direction is turned by 180,
    // since both ends of a flexible track point towards each other: an exit at 30 becomes 210.
    const Extremite sortie = Donner_Element(depart, longueurRayon, angle).Sortie();
    return {sortie.Position, NormDeg(sortie.Direction + 180)};
}

std::optional<Extremite> Demander_FlexDroit(Extremite depart) {
    const auto fenetre = Ouvrir_Fenetre_Centree(TitreParametres, {359, 75});
    const auto longueur = Entrer_Grandeur({"Flex Length [" + Catalogue.UniteMesure + "] : ", {2, 2}, 19, 10});
    return longueur ? std::optional(Bout_Oppose(depart, *longueur, 0)) : std::nullopt;
}

std::optional<Extremite> Demander_FlexCourbe(Extremite depart) {
    const auto fenetre = Ouvrir_Fenetre_Centree(TitreParametres, {359, 95});
    const auto rayon = Entrer_Grandeur({"Radius [" + Catalogue.UniteMesure + "] : ", {2, 2}, 24, 10});
    if (!rayon)
        return std::nullopt;
    // A cancelled angle becomes 0 and is refused along with a typed 0. Both limits are allowed:
    // -90 and 90 pass, 90.5 gives nothing.
    const double angle = Entrer_Reel({"Angle [-90,+90] (in degrees) : ", {4, 2}, 7, 10}).value_or(0);
    return angle != 0 && std::abs(angle) <= 90 ? std::optional(Bout_Oppose(depart, *rayon, angle)) : std::nullopt;
}

/// The command that chooses a first end, and gets the second from it.
Action Poser_Flex(std::function<std::optional<Extremite>(Extremite)> choisirSeconde) {
    // The function is moved into the action, which runs long after Poser_Flex has returned.
    return [choisirSeconde = std::move(choisirSeconde)] {
        const auto premiere = Choisir_Extremite();
        if (!premiere)
            return;
        Patienter([] { Temporisation(100); }); // time to see the end before a window covers it
        // Without a second end the layout is redrawn, to wipe out what the choice of the first one
        // drew.
        if (const auto seconde = choisirSeconde(*premiere))
            Calculer_FlexRail(*premiere, *seconde);
        else
            Tracer_Reseau(true);
    };
}

void Afficher_InfoFlex(const TypeFlexRail& flex) {
    const auto [mode, largeur] = ModeTrace_Info(flex.Statut, 10);
    Fenetre_Details("FLEXTRACK INFO", {"Length   : " + Texte_Longueur(Longueur_FlexRail(flex)), mode, largeur});
}

void Traiter_FlexRail() {
    TypeFlexRail* flex = FlexRail::Chercher(Reel(Click));
    if (!flex)
        return;
    // Tested before Shift, so Alt with Shift deletes. The return is needed after a deletion, as
    // the lines below would go on using `flex`.
    if (AltPresse()) {
        if (Accepter_Suppression(flex))
            Supprimer_AvecUndo(flex);
        return;
    }
    if (ShiftPresse())
        return Fenetre_Erreur("* Use \"Selection\" menu or press [CTRL] to move Flextracks *");
    Tracer_Objet(flex, Aspect::Choisi);
    // The double click is awaited only when Restyler_Voie did nothing, so a restyled track does
    // not open its details.
    if (!Restyler_Voie(flex, Afficher_MenuFlex) && Attendre_DoubleClick())
        Afficher_InfoFlex(*flex);
    Tracer_Objet(flex, Aspect::Ordinaire);
    // Read after any restyling, so that the current mode follows the style that the track has now.
    ModeTrace = Mode_Herite(flex->Statut);
}

} // namespace

void Traitement_FlexRail(char& Id) {
    // The first command passes Choisir_Extremite itself for the second end; called with the first
    // one, it can propose a point that faces it. The other two work the second end out from typed
    // numbers.
    const std::vector<Commande> commandes{
        Commande_Aide("FLEX"),
        Commande_Retour(Aller(Id, idTraceur)),
        {.nom = "~User-Defined Flex", .touche = _AltU, .action = Poser_Flex(Choisir_Extremite)},
        {.nom = "~Straight Flex [L]", .touche = _AltS, .action = Poser_Flex(Demander_FlexDroit)},
        {.nom = "~Curved Flex [R,A]", .touche = _AltC, .action = Poser_Flex(Demander_FlexCourbe)},
    };
    // touchesPose keeps its default of false, so the keys that lay track do nothing in this menu.
    Traiter_MenuEdition(Id, {.titre = Afficher_MenuFlex, .clicGauche = Traiter_FlexRail, .commandes = commandes});
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the actions that the vector owns

} // namespace IcoFlexRail
