#include "platform/list_menu.h"

#include "platform/icons.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/stopwatch.h"
#include "platform/text.h"

inline namespace Menus {
namespace {

/// Hundredths of a second per line while an arrow button is held.
constexpr int PeriodeDefilement = 5;

class ListeDeroulante {
public:
    ListeDeroulante(const DefinitionMenu& definition, const TypeMenu& items)
        : def_(definition), items_(items), largeur_(Longueur(items.front()) - 1),
          dernier_(static_cast<int>(items.size()) - 1) {
        const Pixel coin{std::max(0, LargeurCaractere * def_.colonne + 4 * largeur_ - 49),
                         HauteurLigne * (def_.ligne + def_.nbreLignes + def_.ecart)};
        boutons_.Definir_Icone("Haut", "Curseur Haut", coin, {Bleu, Blanc});
        boutons_.Definir_Icone(" OK ", {}, boutons_.Suite(), {Bleu, Blanc});
        boutons_.Definir_Icone("Bas", "Curseur Bas", boutons_.Suite(), {Bleu, Blanc});
    }

    std::optional<std::size_t> Executer() {
        boutons_.Dessiner_Liste_Icones();
        Choisir(0);
        Vider_Entrees();
        Touche touche = 0;
        while (touche != _Entree && touche != _Espace) {
            const auto frappe = Attendre_Touche_Ou_Souris();
            touche = frappe ? *frappe : Traiter_Clic();
            if (touche == _Escape)
                return std::nullopt;
            if (touche == _Haut || touche == _Bas)
                Choisir(choisi_ + (touche == _Haut ? -1 : 1));
        }
        Clignoter();
        return choisi_;
    }

private:
    /// Returns the key that the click stands for, if any.
    Touche Traiter_Clic() {
        const std::string_view bouton = boutons_.Icone_Clicke();
        if (bouton == "Haut" || bouton == "Bas")
            Repeter_SiMaintenu([&] { return boutons_.Icone_Clicke() == bouton; },
                               [&] { Choisir(choisi_ + (bouton == "Haut" ? -1 : 1)); }, PeriodeDefilement);
        Attendre_Souris_Relachee();
        if (bouton == " OK ")
            return _Entree;
        if (Click_Exterieur())
            return _Escape;
        const auto item = bouton.empty() && def_.couleurs.clignotant ? Item_Clicke() : std::nullopt;
        if (!item)
            return 0;

        const bool second = premierClic_ && premierClic_->ChronoCentiemes() < Reglages.TempsDoubleClick;
        premierClic_ = second ? std::nullopt : std::optional(TypeChrono());
        if (second && *item == choisi_)
            return _Entree;
        Choisir(*item);
        return 0;
    }

    std::optional<int> Item_Clicke() const {
        for (int item = haut_; item <= std::min(dernier_, haut_ + def_.nbreLignes - 1); ++item)
            if (Domaine_Clicke(Rect{-1, -1, LargeurCaractere * largeur_ - 1, 8}.moved(Place(item).Coin())))
                return item;
        return std::nullopt;
    }

    void Choisir(int item) {
        choisi_ = std::clamp(item, 0, dernier_);
        haut_ = std::clamp(haut_, choisi_ - def_.nbreLignes + 1, choisi_);
        for (int i = haut_; i < haut_ + def_.nbreLignes; ++i)
            Afficher_Ligne(i, i == choisi_ ? def_.couleurs.choisie : def_.couleurs.autres);
        if (def_.montrerChoix)
            def_.montrerChoix(choisi_);
    }

    void Clignoter() const {
        if (!def_.couleurs.clignotant)
            return;
        for (int i = 0; i < Reglages.NbreClignotantsMenu; ++i) {
            for (const Teintes teintes : {*def_.couleurs.clignotant, def_.couleurs.choisie}) {
                Afficher_Ligne(choisi_, teintes);
                Temporisation(Reglages.TempsClignotantMenu);
            }
        }
    }

    Cellule Place(int item) const { return {def_.ligne + item - haut_, def_.colonne}; }

    void Afficher_Ligne(int item, Teintes teintes) const {
        Ecrire_TexteCouleur(StrTab(item <= dernier_ ? items_[item].substr(1) : "", largeur_), Place(item), teintes);
    }

    const DefinitionMenu& def_;
    const TypeMenu& items_;
    const int largeur_;
    const int dernier_;
    TypeListeIcones boutons_;
    int haut_ = 0;
    int choisi_ = 0;
    std::optional<TypeChrono> premierClic_;
};

} // namespace

std::optional<std::size_t> Menu_Deroulant(const DefinitionMenu& definition, const TypeMenu& items) {
    return ListeDeroulante(definition, items).Executer();
}

std::optional<std::size_t> Menu_EnFenetre(std::string_view titre, Dimensions dimensions,
                                          const DefinitionMenu& definition, const TypeMenu& items) {
    const auto fenetre = Ouvrir_Fenetre_Centree(titre, dimensions);
    return Menu_Deroulant(definition, items);
}

} // namespace Menus
