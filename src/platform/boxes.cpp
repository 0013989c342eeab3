/*
 * Shows centred boxes and returns only when the user has answered. The error and information boxes
 * share `Fenetre_Message` and differ in title, width and ink; `Demander` has its own loop over
 * keys and buttons, and `Test_OUINon` reduces its answer to yes or not.
 */
#include "platform/boxes.h"

#include "platform/icons.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/windows.h"

inline namespace GraphBis {
namespace {

void Fenetre_Message(std::string_view titre, std::string_view message, int colonnes, Couleur encre) {
    const auto fenetre = Ouvrir_Fenetre_Centree(titre, {LargeurCaractere * colonnes, 74}, {Blanc, encre});
    Ecrire_TexteCentre(message, 2);
    Attendre_Accuse();
}

} // namespace

void Fenetre_Erreur(std::string_view message) {
    const FormeSouris forme(Souris_Forme_TeteDeMort);
    // The width is in characters: a message of 30 gets 35, one of 8 or fewer gets 20.
    Fenetre_Message("E R R O R", message, Longueur(message) > 8 ? Longueur(message) + 5 : 20, Rouge);
}

void Fenetre_Info(std::string_view message) {
    Fenetre_Message("INFORMATION", message, Longueur(message) > 10 ? Longueur(message) + 5 : 22, Vert);
}

Reponse Demander(std::string_view ligne1, std::string_view ligne2) {
    const int largeur = LargeurCaractere * (std::max(Longueur(ligne1), Longueur(ligne2)) + 6);
    const auto fenetre = Ouvrir_Fenetre_Centree("CONFIRMATION", {largeur, 120});
    Ecrire_TexteCentre(ligne1, 2);
    Ecrire_TexteCentre(ligne2, 4);
    TypeListeIcones boutons;
    // Placed from the middle: a box 400 wide has its buttons at 125 and 230. The loop below
    // compares clicks with these names.
    boutons.Definir_Icone("YES", {}, {largeur / 2 - 75, 60}, {Vert, Blanc});
    boutons.Definir_Icone("NO", {}, {largeur / 2 + 30, 60}, {Rouge, Blanc});
    boutons.Dessiner_Liste_Icones();

    const SourisMontree souris;
    for (;;) {
        Vider_Entrees();
        const auto touche = Attendre_Touche_Ou_Clic();
        // No key means a click, and only then are the buttons asked. Whatever matches none of the
        // three answers goes round again.
        if (touche == 'Y' || (!touche && boutons.Icone_Clicke() == "YES"))
            return Reponse::Oui;
        if (touche == 'N' || (!touche && boutons.Icone_Clicke() == "NO"))
            return Reponse::Non;
        if (touche == _Escape || (!touche && Click_Exterieur()))
            return Reponse::Abandon;
    }
}

bool Test_OUINon(std::string_view ligne1, std::string_view ligne2) {
    return Demander(ligne1, ligne2) == Reponse::Oui;
}

} // namespace GraphBis
