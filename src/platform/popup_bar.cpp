/*
 * Lists the program's menus in a centred window and returns the identifier of the line under the
 * mouse when a button goes down. `PopUp_Menu` waits for input or for a change of line, takes the
 * new choice from `Choix_Survole` and has `Afficher_PopUp` draw the list again with it. An entry's
 * first character is its identifier, and `idInvalides` is a string of such characters.
 */
#include "platform/popup_bar.h"

#include "platform/input.h"
#include "platform/text.h"
#include "platform/windows.h"

#include <array>

inline namespace PopUpBarre {
namespace {

constexpr std::string_view Separateur = "-";
constexpr char TraitHorizontal = '\xC4';
constexpr int MaxStrPopUp = 15;
constexpr Teintes TeintesPopUp{Blanc, BleuPastel};

/// Each begins with its menu's identifier.
constexpr std::array<std::string_view, 15> Entrees{"2 Help",         Separateur,    "1 Main VELDORAN", "C Disk Access",
                                                   "A Editor",       "B Tools",     "F Flexible",      "E Annotations",
                                                   "D Accessories",  "H Selection", "G Workbench",     Separateur,
                                                   "I Digital Ctrl", Separateur,    "0 Return to OS"};

bool PopUp_Valide(std::string_view entree, std::string_view idInvalides) {
    return idInvalides.find(entree.front()) == std::string_view::npos;
}

void Afficher_PopUp(std::optional<char> choisi, std::string_view idInvalides) {
    for (int ligne = 1; const std::string_view entree : Entrees) {
        // An empty `choisi` equals no character, so no line is inverted then. The choice is tested
        // before validity, which is harmless because `Choix_Survole` returns no dimmed entry.
        const Teintes teintes = entree.front() == choisi            ? TeintesPopUp.Inverses()
                                : PopUp_Valide(entree, idInvalides) ? TeintesPopUp
                                                                    : Teintes{Blanc, GrisClair};
        Ecrire_TexteCouleur(entree == Separateur ? StrChr(TraitHorizontal, MaxStrPopUp)
                                                 : StrTab(entree.substr(1), MaxStrPopUp),
                            {ligne++, 1}, teintes);
    }
}

/// In the window's margins the choice stays as it was.
std::optional<char> Choix_Survole(std::optional<char> choisi, std::string_view idInvalides) {
    if (Click_Exterieur())
        return std::nullopt;
    for (int y = HauteurLigne; const std::string_view entree : Entrees) {
        if (Domaine_Clicke({7, y - 1, LargeurCaractere * MaxStrPopUp + 31, y + 8}))
            return entree != Separateur && PopUp_Valide(entree, idInvalides) ? std::optional(entree.front())
                                                                             : std::nullopt;
        // Separators take up a line here as they do in `Afficher_PopUp`; otherwise the rows below
        // them would answer for their neighbours.
        y += HauteurLigne;
    }
    return choisi;
}

} // namespace

std::optional<char> PopUp_Menu(std::string_view idInvalides) {
    constexpr Dimensions dimensions{(MaxStrPopUp + 3) * LargeurCaractere, Entrees.size() * 8 + 74};
    const auto fenetre = Ouvrir_Fenetre_Centree("PopUp Menu", dimensions, TeintesPopUp);
    Placer_Souris({(MaxScrnX - dimensions.largeur) / 2 + 6, (MaxScrnY - dimensions.hauteur) / 2 + 6});

    std::optional<char> choisi;
    Afficher_PopUp(choisi, idInvalides);
    Vider_Entrees();
    for (;;) {
        Attendre([&] { return Touche_Ou_Souris() || Choix_Survole(choisi, idInvalides) != choisi; });
        choisi = Choix_Survole(choisi, idInvalides);
        // A button ends the menu whatever is under it: the result is empty over a separator, a
        // dimmed line or the outside, and the last choice in the margins.
        if (BoutonPresse)
            return choisi;
        // Any key but Escape just leads to a redraw and another wait.
        if (Prendre_Touche() == _Escape)
            return std::nullopt;
        Afficher_PopUp(choisi, idInvalides);
    }
}

} // namespace PopUpBarre
