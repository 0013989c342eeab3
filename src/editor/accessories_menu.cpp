/*
 * Adds, changes and deletes accessories: round and rectangular bases, signals and turntables. A
 * menu command asks for sizes and colours in boxes, builds the object at the centre of the work
 * area and hands it over for placing; a question left unanswered ends the command with nothing
 * made. A turntable is instead laid at a rail that the user picks. A click on an accessory leads
 * to the same placing routine and to its details.
 */
#include "editor/accessories_menu.h"

#include "editor/dialogs.h"
#include "editor/editing_menu.h"
#include "editor/laying.h"
#include "editor/mouse_tracking.h"
#include "editor/object_clicks.h"
#include "editor/pickers.h"
#include "model/catalogue.h"
#include "model/layout.h"
#include "model/selection.h"
#include "model/turntable.h"
#include "platform/list_menu.h"
#include "platform/mouse.h"
#include "platform/status_line.h"
#include "platform/view.h"

inline namespace IcoAccessoires {
namespace {

using enum StatutAccessoire;

bool Placer_Accessoire(TypeObjetPtr accessoire) {
    return Glisser_Objet(accessoire, "Rotate [+,-] / Validate [SPACE] / Cancel [ESC]", true);
}

// The common end of the commands for circles, rectangles and signals, which differ only in the
// values that they pass.
void Creer_Base(const TypeAccessoire& base) {
    Ajouter_Objet(base, Placer_Accessoire, "Structure");
}

void Creer_Cercle() {
    auto fenetre = Ouvrir_Fenetre_Centree("CIRCULAR BASE", {310, 75});
    const auto rayon = Entrer_Grandeur({Invite_Unite("Radius Circle"), {2, 3}, 9, 10});
    // Closed before the answer is tested, so that the box is gone when the placing starts, and
    // after a cancelled entry too.
    fenetre.Terminer();
    if (rayon)
        Creer_Base({BaseCercle, Cercle{Centre_Reel(), *rayon}});
}

/// At the centre of the work area, its longer side level.
std::optional<Quadrilatere> Demander_Rectangle() {
    const auto cotes = Demander_Cotes("RECTANGLE / SIGNAL", "Base", 10);
    if (!cotes)
        return std::nullopt;
    // The order of the answers does not matter: 80 and 30, or 30 and 80, give a width of 30 and a
    // length of 80.
    const auto [largeur, longueur] = std::minmax(cotes->X, cotes->Y);
    // With the centre at (0, 0) and sides of 80 and 30, the corners are (-40, -15), (40, -15),
    // (40, 15) and (-40, 15). They follow one another round the outline, and `Details` relies on
    // that to measure two adjacent sides.
    const Point coin = Centre_Reel() - Point{longueur, largeur} / 2;
    return Quadrilatere{coin, coin + Point{longueur, 0}, coin + Point{longueur, largeur}, coin + Point{0, largeur}};
}

void Creer_Rectangle() {
    if (const auto coins = Demander_Rectangle())
        Creer_Base({BaseRectangle, *coins});
}

std::optional<std::pair<Couleur, Couleur>> Choisir_CouleursSignal() {
    // In the order of the menu lines below, whose index picks the pair.
    constexpr std::pair<Couleur, Couleur> paires[] = {{Rouge, Vert}, {Jaune, Vert}, {Rouge, Jaune}, {Violet, Vert}};
    const auto choix =
        Menu_EnFenetre("SIGNAL COLOURS", {185, 135}, {ChoixSurBleu, 3, 2, 4},
                       {"1  Red / Green   ", "2 Yellow / Green ", "3  Red / Yellow  ", "4 Purple / Green "});
    return choix ? std::optional(paires[*choix]) : std::nullopt;
}

void Creer_Signal() {
    if (const auto coins = Demander_Rectangle())
        if (const auto couleurs = Choisir_CouleursSignal())
            Creer_Base({BaseSignal, *coins, couleurs->first, couleurs->second});
}

std::optional<TypePlaque> Demander_Plaque() {
    const auto fenetre = Ouvrir_Fenetre_Centree("TURNTABLE", {300, 115});
    const auto exterieur = Entrer_Grandeur({Invite_Unite("Outer radius"), {2, 3}, 9, 10});
    if (!exterieur)
        return std::nullopt;
    const auto interieur = Entrer_Grandeur({Invite_Unite("Inner radius"), {4, 3}, 9, 10});
    // An inner radius that is not smaller than the outer one counts as a cancel: 20 and 20 make no
    // turntable.
    if (!interieur || *interieur >= *exterieur)
        return std::nullopt;
    const auto directions = Entrer_Entier({"Number of directions :", {6, 3}, 6, 10}, 2, 180);
    return directions ? std::optional(TypePlaque{*exterieur, *interieur, *directions}) : std::nullopt;
}

void Construire_PlaqueTournante() {
    const auto plaque = Demander_Plaque();
    if (!plaque)
        return;
    auto invite = Inviter("Select the Rail to link [SPACE] / Cancel [ESC]");
    const auto entree = Choisir_Rail();
    invite.Terminer();
    if (entree && !NoeudRail_Occupe(entree->Position, 2))
        Poser_PlaqueTournante(*plaque, *entree);
    // Also reached when no rail was chosen or its node is occupied, so the plan is redrawn in
    // these cases too.
    Tracer_Reseau(false);
}

// Covers the colours that Choisir_CouleursSignal offers; another colour there needs a case here.
std::string Nom_Couleur(Couleur couleur) {
    switch (couleur) {
    case Rouge: return "Red";
    case Vert: return "Green";
    case Jaune: return "Yellow";
    case Violet: return "Purple";
    default: return "";
    }
}

std::array<std::string, 3> Details(const TypeAccessoire& accessoire) {
    if (const auto* cercle = std::get_if<Cercle>(&accessoire.Forme))
        return {"Shape  : Circle", "Radius : " + Texte_Longueur(cercle->Rayon),
                accessoire.Statut == PlaqueTournante ? "Part of a Turntable..." : "No attachment..."};

    // A shape that is not a circle must be a quadrilateral, or `std::get` throws.
    const auto& coins = std::get<Quadrilatere>(accessoire.Forme);
    // The braces make `std::minmax` return copies; with two plain arguments it would return
    // references to distances that are already gone. Measured between corners, the sides stay
    // right for a rotated shape.
    const auto [largeur, longueur] = std::minmax({Distance(coins[0], coins[1]), Distance(coins[1], coins[2])});
    // The second name is the fallback for what is neither a plain rectangle nor a signal; signals
    // get their own line below.
    const std::string forme = accessoire.Statut == BaseRectangle ? "Shape  : Rectangle" : "Shape  : Transborder Bridge";
    return {accessoire.Est_Signal()
                ? "Signal : " + Nom_Couleur(accessoire.Couleur1) + "/" + Nom_Couleur(accessoire.Couleur2)
                : forme,
            "Length : " + Texte_Longueur(longueur), "Width  : " + Texte_Longueur(largeur)};
}

void Traiter_Accessoire() {
    if (TypeAccessoire* accessoire = Accessoires::Chercher(Reel(Click)))
        Cliquer_Objet(accessoire, Placer_Accessoire, [&] { Fenetre_Details("ACCESSORY INFO", Details(*accessoire)); });
}

void Detruire_TousAccessoires() {
    if (!Confirmer("delete all Accessories ?"))
        return;
    Detruire_Accessoires();
    Detruire_Selections();
    Tracer_Reseau(true);
}

} // namespace

void Traitement_Accessoires(char& Id) {
    // The commands that add something depend on a layout that is not empty, and deleting also
    // needs at least one accessory.
    const std::vector<Commande> commandes{
        Commande_Aide("ACCESS"),
        Commande_Retour(Aller(Id, idTraceur)),
        {.nom = "~Annotations",
         .teintes = TeintesRenvoi,
         .touche = _AltA,
         .actif = Reseau_NonVide,
         .action = Aller(Id, idAnnotations)},
        {.nom = "~Rectangle", .touche = _AltR, .actif = Reseau_NonVide, .action = Creer_Rectangle},
        {.nom = "~Circle", .touche = _AltC, .actif = Reseau_NonVide, .action = Creer_Cercle},
        {.nom = "~Signal", .touche = _AltS, .toucheActive = Reseau_NonVide, .action = Creer_Signal},
        {.nom = "~Turntable", .touche = _AltT, .toucheActive = Reseau_NonVide, .action = Construire_PlaqueTournante},
        {.nom = "~Delete All",
         .touche = _AltD,
         .actif = [] { return !Reseau_Vide() && !Accessoires_Vide(); },
         .action = Detruire_TousAccessoires},
    };
    Traiter_MenuEdition(
        Id, {.titre = Titre_Fixe("<ACCESSORIES> Menu"), .clicGauche = Traiter_Accessoire, .commandes = commandes});
}

} // namespace IcoAccessoires
