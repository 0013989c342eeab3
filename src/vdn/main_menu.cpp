#include "vdn/main_menu.h"

#include "platform/menu_loop.h"
#include "platform/status_line.h"

inline namespace IcoMAIN {

void Initialiser() {
    Vider_DerniereLigne();
    Definir_QuestionFin("You want to terminate this VELDORAN session, discarding",
                        "any unsaved work... Do you really wish to return to OS ?");
}

void Traitement_Principal() {
    bool quitter = false;
    Afficher_DerniereLigne("<Main VELDORAN> Menu", Champ::Titre);
    Traiter_Menu({.commandes = {Commande_Aide("PRESENTE"), Commande_Retour([&] { quitter = Confirmer_FinSession(); })},
                  .fini = [&] { return quitter; }});
}

} // namespace IcoMAIN
