#include "platform/menu_loop.h"

#include "platform/help_viewer.h"
#include "platform/icons.h"
#include "platform/input.h"
#include "platform/status_line.h"
#include "platform/view.h"

#include <algorithm>

inline namespace Menus {
namespace {

const TypeListeIcones* ListeIconesCourante = nullptr;

bool Permis(const Condition& condition) {
    return !condition || condition();
}

TypeListeIcones Definir_Liste_Icones(const std::vector<Commande>& commandes) {
    TypeListeIcones icones;
    for (Pixel coin{2, 2}; const Commande& commande : commandes) {
        if (!commande.nom.empty()) {
            icones.Definir_Icone(commande.nom, commande.dessin, coin, commande.teintes);
            coin = icones.Suite();
        }
    }
    icones.Completer(MaxScrnX - 2);
    return icones;
}

void Traiter_ToucheMenu(const TypeBarre& menu, Touche touche) {
    if (menu.surTouche)
        menu.surTouche(touche);
    const auto commande = std::ranges::find_if(menu.commandes, [&](const Commande& c) {
        return c.touche == touche && Permis(c.actif) && Permis(c.toucheActive);
    });
    if (commande != menu.commandes.end())
        commande->action();
}

void Traiter_ClicMenu(const TypeBarre& menu, const TypeListeIcones& icones) {
    const bool droit = BoutonPresse == BoutonDroit;
    if (menu.surClic && menu.surClic())
        return;
    Attendre_Souris_Relachee();
    const std::string_view nom = icones.Icone_Clicke();
    if (nom.empty())
        return;
    const Commande& commande = *std::ranges::find(menu.commandes, nom, &Commande::nom);
    (droit && commande.actionDroite ? commande.actionDroite : commande.action)();
}

} // namespace

Commande Commande_Aide(const char* sujet) {
    return {.nom = "~Help", .dessin = "Aide", .teintes = TeintesDessin, .touche = _AltH, .action = [sujet] {
                Aide_HyperTexte(sujet);
            }};
}

Commande Commande_Retour(Action action, Condition actif) {
    return {.nom = " << ",
            .teintes = TeintesAlerte,
            .touche = _Escape,
            .actif = std::move(actif),
            .action = std::move(action)};
}

Action Titre_Fixe(const char* texte) {
    return [texte] { Afficher_DerniereLigne(texte, Champ::Titre); };
}

void Traiter_Menu(const TypeBarre& menu) {
    TypeListeIcones icones = Definir_Liste_Icones(menu.commandes);
    const Garde retour([precedente = std::exchange(ListeIconesCourante, &icones)] {
        ListeIconesCourante = precedente;
        if (precedente)
            Redessiner_Barre();
    });
    Redessiner_Barre();

    const auto ctrl = [&] { return menu.surCtrl && CtrlPresse(); };
    while (!menu.fini()) {
        if (menu.titre)
            menu.titre();
        for (const Commande& commande : menu.commandes)
            if (!commande.nom.empty())
                icones.Activer_Icone(commande.nom, Permis(commande.actif));
        if (menu.attendre) {
            menu.attendre();
        } else {
            Vider_Entrees();
            Attendre([&] { return Touche_Ou_Souris() || ctrl(); });
        }

        if (ctrl()) {
            Attendre_CtrlRelache();
            menu.surCtrl();
        } else if (const auto touche = Prendre_Touche()) {
            Traiter_ToucheMenu(menu, *touche);
        } else if (Souris_Pressee()) {
            Traiter_ClicMenu(menu, icones);
        }
    }
}

void Redessiner_Barre() {
    Effacer_Icones();
    if (ListeIconesCourante)
        ListeIconesCourante->Dessiner_Liste_Icones();
}

} // namespace Menus
