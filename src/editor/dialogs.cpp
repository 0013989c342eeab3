/*
 * Builds the short questions and entry windows that the menus share out of the platform's boxes.
 * Entry windows change or return a value only once the input is complete. The deletion questions
 * first ask the model what else would go, and turn to the user only if something would.
 */
#include "editor/dialogs.h"

#include "model/catalogue.h"
#include "model/layout.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/text.h"

inline namespace Dialogues {

std::string Invite_Unite(std::string_view nom) {
    return std::string(nom) + " (" + StrTab(Catalogue.UniteMesure, 2) + ") :";
}

bool Regler_Grandeur(std::string_view titre, Saisie saisie, double& valeur) {
    saisie.texte = ReelStr(valeur, 2);
    auto fenetre = Ouvrir_Fenetre_Centree(titre, FenetreValeur);
    const auto nouvelle = Entrer_Grandeur(saisie);
    // Ends the window here instead of at the end of the scope, so that it is gone before the
    // layout is redrawn.
    fenetre.Terminer();
    if (!nouvelle)
        return false;
    valeur = *nouvelle;
    Tracer_Reseau(true);
    return true;
}

bool Regler_Longueur(std::string_view titre, double& longueur) {
    return Regler_Grandeur(titre, {Invite_Unite("Value") + " ", {2, 5}, 11, 5}, longueur);
}

std::optional<Point> Demander_Cotes(std::string_view titre, const std::string& objet, int largeurSaisie) {
    const auto fenetre = Ouvrir_Fenetre_Centree(titre, {300, 90});
    const auto longueur = Entrer_Grandeur({Invite_Unite(objet + " Length"), {2, 3}, largeurSaisie, 10});
    // A cancelled length ends the dialog at once, without asking for the width.
    if (!longueur)
        return std::nullopt;
    const auto largeur = Entrer_Grandeur({Invite_Unite(objet + " Width"), {4, 3}, largeurSaisie + 1, 10});
    return largeur ? std::optional(Point{*longueur, *largeur}) : std::nullopt;
}

void Fenetre_Details(std::string_view titre, const std::array<std::string, 3>& lignes) {
    const auto fenetre = Ouvrir_Fenetre_Centree(titre, {225, 95}, {Blanc, BleuPastel});
    // The three lines land on rows 1, 3 and 5.
    for (int ligne = 1; const std::string& texte : lignes) {
        Ecrire_Texte(texte, {ligne, 2});
        ligne += 2;
    }
    Attendre_Accuse();
}

bool Confirmer(std::string_view suite) {
    return Test_OUINon("Do you really want to", suite);
}

bool Confirmer_NouveauReseau() {
    return Test_OUINon("Do you really want to delete the", "current layout, and create another one ?");
}

bool Accepter_Suppression(const std::function<bool(TypeObjetPtr)>& supprime) {
    // The question comes up only when the deletion would take the rest with it; otherwise the
    // answer is true without a window.
    return !Emporterait_Reste(supprime) || Confirmer_NouveauReseau();
}

bool Accepter_Suppression(TypeObjetPtr objet) {
    return Accepter_Suppression([objet](TypeObjetPtr autre) { return autre == objet; });
}

} // namespace Dialogues
