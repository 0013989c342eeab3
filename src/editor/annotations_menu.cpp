/*
 * Adds, changes and deletes texts and arrows on the plan. A text goes through a box for its words,
 * scale and layout and is then placed with the mouse; an arrow is sketched directly on the plan
 * and enters the layout only when it is validated. A click on either kind leads to the same
 * placing routine, but only a text can be rescaled.
 */
#include "editor/annotations_menu.h"

#include "editor/dialogs.h"
#include "editor/editing_menu.h"
#include "editor/mouse_tracking.h"
#include "editor/object_clicks.h"
#include "model/layout.h"
#include "model/selection.h"
#include "platform/boxes.h"
#include "platform/list_menu.h"
#include "platform/mouse.h"
#include "platform/status_line.h"
#include "platform/text.h"
#include "platform/text_reader.h"
#include "platform/view.h"

#include <algorithm>

inline namespace IcoAnnotations {
namespace {

bool Placer_Annotation(TypeObjetPtr annotation) {
    return Glisser_Objet(annotation, "Validate [MOUSE-LEFT or SPACE] / Cancel [ESC]");
}

std::optional<Annotation> Demander_Annotation(const std::string& propose) {
    const auto fenetre = Ouvrir_Fenetre_Centree("ADD TEXT", {300, 135});
    Ecrire_TexteCouleur("   Type text  (" + NumStr(MaxDimAnnot) + " char. max.)    ", {2, 2}, {});
    // A cancelled entry becomes an empty text, and both end the dialog.
    const std::string texte(CrtBis::Champ(Entrer_Texte({"", {4, 2}, 31, MaxDimAnnot, propose}).value_or("")));
    if (texte.empty())
        return std::nullopt;
    const auto taille = Entrer_Grandeur({"Relative scale of text :", {7, 2}, 7, 5, ReelStr(TailleAnnotCourante, 2)});
    if (!taille)
        return std::nullopt;
    // Kept before the last question, so this scale is proposed next time even if the menu below is
    // cancelled.
    TailleAnnotCourante = *taille;

    Effacer_Fenetre_Courante();
    const auto choix = Menu_Deroulant({ChoixSurBlanc, 2, 2, 4},
                                      {"# Justify : Horiz. -  Frame : No  ", "# Justify : Horiz. -  Frame : Yes ",
                                       "# Justify : Vert.  -  Frame : No  ", "# Justify : Vert.  -  Frame : Yes "});
    if (!choix)
        return std::nullopt;
    // The choice, counted from 0, holds two answers: 2 and 3 are vertical, 1 and 3 are framed.
    // Choice 2 is therefore vertical without a frame.
    return Annotation{texte, Centre_Reel(), *choix >= 2, *choix % 2 == 1, *taille};
}

// Changes `taille` in place: the factor common to the texts, or the scale of a single one.
void Regler_Taille(std::string_view titre, double& taille) {
    Regler_Grandeur(titre, {"Relative scale :", {2, 3}, 13, 5}, taille);
}

/// An arrow while it is being drawn.
struct EsquisseFleche {
    Point pointe;
    // Reads `pointe`, so it must stay declared after it; a new sketch has no length.
    Point queue = pointe;
    int longueurBarbe = 7; ///< layout units
    int demiAngle = 15;    ///< degrees

    TypeAnnotation Calculer_Fleche() const {
        const double tige = ArcTangente(queue - pointe);
        // The shaft's direction runs from tip to tail, so the barbs lean back along it. For a tip
        // at (0, 0), a tail at (10, 0) and the starting shape, they end near (6.8, -1.8) and (6.8,
        // 1.8).
        const auto barbe = [&](int cote) { return pointe + longueurBarbe * Unitaire(tige + cote * DegRad(demiAngle)); };
        return {Fleche{pointe, queue, barbe(-1), barbe(1)}};
    }

    void Changer_Forme(Touche touche) {
        // Each comparison counts as 0 or 1, so other keys change nothing. A length of 0 leaves a
        // plain line, and the half-angle stays clear of 0 and 90 degrees.
        longueurBarbe = std::clamp(longueurBarbe + (touche == '+') - (touche == '-'), 0, 20);
        demiAngle = std::clamp(demiAngle + (touche == '*') - (touche == '/'), 2, 88);
    }
};

void Dessiner_Fleche() {
    const FormeSouris forme(Souris_Forme_Cible);
    const auto invite = Inviter("Choose the arrow-start [MOUSE] / Cancel [ESC]");
    Placer_Souris(Centre_Scrn());
    const auto depart = Attendre_ClicSurPlan();
    if (!depart)
        return;

    Afficher_DerniereLigne("Arrow-end [MOUSE] / Shape [+,-,*,/] / Cancel [ESC]", Champ::Invite);
    Souris_Forme_Vide();
    EsquisseFleche esquisse{Reel(*depart)};
    // In exclusive-or, drawing the same arrow a second time removes it, so the shape must depend
    // on the sketch alone.
    const auto tracer = [&] {
        TypeAnnotation fleche = esquisse.Calculer_Fleche();
        Tracer_Objet(&fleche, Aspect::Ordinaire, ModeBit::Xor);
    };
    // Off the plan, the tail stays at its last place.
    const auto deplacer = [&] {
        if (Click_SurPlan())
            esquisse.queue = Reel(Click);
    };
    if (Valide(Suivre_Souris({tracer, deplacer, [&](Touche touche) { esquisse.Changer_Forme(touche); }})))
        Tracer_Objet(Inserer_Objet(esquisse.Calculer_Fleche()), Aspect::Ordinaire);
}

void Detruire_ToutesAnnotations() {
    if (!Confirmer("delete all Annotations ?"))
        return;
    Detruire_Annotations();
    Detruire_Selections();
    Tracer_Reseau(true);
}

} // namespace

void Traitement_Annotations(char& Id) {
    const std::vector<Commande> commandes{
        Commande_Aide("ANNOT"),
        Commande_Retour(Aller(Id, idAccessoires)),
        {.nom = "~Add Text", .touche = _AltA, .actif = Reseau_NonVide, .action = [] { Ajouter_Annotation(""); }},
        {.nom = "~Rescale Texts",
         .touche = _AltR,
         .actif = Reseau_NonVide,
         .action = [] { Regler_Taille("RESCALE ALL TEXTS", MultAspectAnnot); }},
        {.nom = "Arro~w", .touche = _AltW, .toucheActive = Reseau_NonVide, .action = Dessiner_Fleche},
        {.nom = "~Delete All",
         .touche = _AltD,
         .actif = [] { return !Reseau_Vide() && !Annotations_Vide(); },
         .action = Detruire_ToutesAnnotations},
    };
    Traiter_MenuEdition(
        Id, {.titre = Titre_Fixe("<ANNOTATIONS> Menu"), .clicGauche = Traiter_Annotation, .commandes = commandes});
}

void Ajouter_Annotation(const std::string& texte) {
    if (const auto annotation = Demander_Annotation(texte))
        Ajouter_Objet(TypeAnnotation{*annotation}, Placer_Annotation, "Annotation");
}

void Traiter_Annotation() {
    TypeAnnotation* annotation = Annotations::Chercher(Reel(Click));
    if (!annotation)
        return;
    // An arrow has no scale to set, so it only gets a message.
    Cliquer_Objet(annotation, Placer_Annotation, [&] {
        if (auto* texte = std::get_if<Annotation>(&annotation->Forme))
            Regler_Taille("RESCALE THIS TEXT", texte->Taille);
        else
            Fenetre_Info("This is an Arrow...");
    });
}

} // namespace IcoAnnotations
