/*
 * Blinks the electros until a key or a press arrives, serves it, and starts again until Space or
 * Esc. On an electro, the left button opens its dialog and any other shows its data, which can
 * become an annotation. Elsewhere on the plan, the right button goes to the annotations.
 */
#include "digital/electro_editor.h"

#include "digital/digital_keys.h"
#include "digital/digital_plan.h"
#include "digital/electro_dialog.h"
#include "editor/annotations_menu.h"
#include "editor/editing_menu.h"
#include "model/objects.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/status_line.h"
#include "platform/text.h"
#include "platform/view.h"

inline namespace IcoDCC1 {
namespace {

void Afficher_Electro(const TypeElectroDCC& electro) {
    const std::string nom = StrCompact(electro.NomElectro);
    const std::string adresses =
        "[" + NumStr(electro.Adresse[0]) + (electro.Est_Triple() ? "," + NumStr(electro.Adresse[1]) : "") + "]";
    if (Test_OUINon("Name : " + nom + ", Address(es) : " + adresses,
                    "Do you want to add this Electro as an Annotation ?"))
        Ajouter_Annotation(nom + " - " + adresses);
}

void Cliquer_Plan() {
    // Blinking may have stopped in either colour, so the steady ones are drawn before the chosen
    // object is marked.
    Tracer_Electros(Couleurs_Edition(Reglages.CouleurRail));
    if (TypeElectroDCC* electro = Chercher_ElectroXY(Reel(Click))) {
        std::visit([](auto* objet) { Tracer_Objet(objet, Aspect::Choisi); }, electro->ElectroDCCPtr);
        if (BoutonPresse == BoutonGauche)
            Saisir_Electro(*electro);
        else
            Afficher_Electro(*electro);
    } else if (BoutonPresse == BoutonDroit) {
        Cliquer_Annotation();
    }
}

} // namespace

void Editer_Electros() {
    // Black would vanish on a black background, so red alternates with white there.
    const Couleur clignotant = Reglages.CouleurFond == Noir ? Rouge : Noir;
    // After a mouse press `touche` is empty, which differs from both keys, so the loop goes on.
    for (std::optional<Touche> touche; touche != _Espace && touche != _Escape;) {
        Afficher_DerniereLigne("Parameters [MOUSE] / Validate [SPACE or ESC]", Champ::Invite);
        Clignoter(Reglages.TempsClignotantDCC,
                  [&](bool allume) { Tracer_Electros(Couleurs_Edition(allume ? clignotant : Blanc)); });
        touche = Prendre_Touche();
        if (touche)
            Traitement_ToucheDigital(*touche);
        else if (Click_SurPlan())
            Cliquer_Plan();
    }
    Afficher_DerniereLigne("", Champ::Invite);
    // Draws the plan in its normal look again, contacts included, over the editing colours.
    Tracer_ReseauDigital(false);
}

} // namespace IcoDCC1
