/*
 * Takes the user through one new piece: its reference, the numbers that its type needs, then a
 * preview to accept or refuse. `Entrer_Donnees` works on a copy of the sample, and the answers are
 * written straight into that copy. Cancelling an entry or refusing the preview gives nothing. The
 * catalogue is not touched here; recording the piece is left to the caller.
 */
#include "setup/piece_dialog.h"

#include "model/catalogue_text.h"
#include "model/rail_building.h"
#include "model/track_drawing.h"
#include "platform/boxes.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "platform/view.h"

#include <vector>

inline namespace SETUPVDN {
namespace {

using enum TypeClasse;

constexpr int ColonneSaisie = 3;
constexpr int LigneReference = 3;
// The reference stands on row 3, so the values follow on rows 5, 7, 9 and so on.
constexpr int Interligne = 2;

bool Positif(double valeur) {
    return valeur > 0;
}

bool Non_Nul(double valeur) {
    return valeur != 0;
}

bool Quelconque(double) {
    return true;
}

// `reponse` points into the elements of the piece, so a question must not outlive that piece, nor
// may its elements be resized meanwhile.
struct Question {
    std::string invite;
    bool (*regle)(double valeur);
    double& reponse;
};

Question Question_Longueur(const std::string& nom, ElementDonnee& element) {
    return {nom + " [" + StrTab(Catalogue.UniteMesure, MaxUnite) + "] :", Positif, element.LongueurRayon};
}

/// What must be asked to fill the elements of a piece, in order.
std::vector<Question> Questions(TypeDonnee& donnee) {
    const std::string angleSigne = std::string("Angle [+-") + SigneDegre + "] :";
    auto& e = donnee.Element;
    // Both elements share one angle, so it is asked once; `Entrer_Elements` copies it to the
    // second.
    if (Est_Croise(donnee.Classe))
        return {
            Question_Longueur("Length", e[0]), Question_Longueur("Length", e[1]), {angleSigne, Non_Nul, e[0].Angle}};
    // The angle is not asked and keeps the sample's value, 0.
    if (donnee.Classe == Droit || donnee.Classe == RailDroitSpecial)
        return {Question_Longueur("Length", e[0])};
    // A curved uncoupler comes here too: it starts from the straight one's single element, but its
    // class has been changed.
    if (e.size() == 1)
        return {Question_Longueur("Radius", e[0]),
                {std::string("Angle [|") + SigneDegre + "|] :", Positif, e[0].Angle}};
    // Two questions for each element, so a piece of three elements fills rows 5 to 15. An angle of
    // 0 is allowed, for a straight branch.
    std::vector<Question> questions;
    for (ElementDonnee& element : e) {
        questions.push_back(Question_Longueur("L or R", element));
        questions.push_back({angleSigne, Quelconque, element.Angle});
    }
    return questions;
}

/// Asks until the answer is a good one. False when the user cancels.
bool Entrer_Valeur(const Question& question, int ligne) {
    while (const auto texte =
               Entrer_Texte({question.invite, {ligne, ColonneSaisie}, 29 - Longueur(question.invite), 16})) {
        // A bad answer is asked again on the same row without a message. A value that the file's
        // number form cannot hold is refused here, before it can reach the catalogue.
        if (const auto valeur = Lire_Reel(*texte); valeur && question.regle(*valeur) && Valeur_Inscriptible(*valeur)) {
            question.reponse = *valeur;
            return true;
        }
    }
    return false;
}

bool Entrer_Elements(TypeDonnee& donnee) {
    // The row moves on before each question, from 3 to 5 for the first. Cancelling leaves the
    // piece partly filled, and the caller drops it.
    for (int ligne = LigneReference; const Question& question : Questions(donnee))
        if (!Entrer_Valeur(question, ligne += Interligne))
            return false;
    if (Est_Croise(donnee.Classe))
        donnee.Element[1].Angle = donnee.Element[0].Angle;
    return true;
}

char Lettre_Reference(TypeClasse classe) {
    return Est_Aiguillage(classe)                          ? AiguillageChr
           : classe == Droit || classe == RailDroitSpecial ? DroitChr
                                                           : CourbeChr;
}

std::optional<std::string> Entrer_Reference(TypeClasse classe, const TestReference& existe) {
    const std::string lettre{Lettre_Reference(classe)};
    while (const auto texte =
               Entrer_Texte({"Reference [" + lettre + "] :", {LigneReference, ColonneSaisie}, 14, MaxNomRef, lettre})) {
        const std::string reference = StrCompact(*texte);
        // The letter alone, or a reference that no longer starts with it, is asked again.
        if (reference.size() < 2 || !reference.starts_with(lettre))
            continue;
        // Declining a duplicate gives up the whole piece instead of asking for another reference.
        if (existe(reference) &&
            !Test_OUINon("This reference already exists...", "Do you really want to create a redundancy ?"))
            break;
        return reference;
    }
    return std::nullopt;
}

/// Draws a rail in the middle of the screen, as large as it fits there. False when it does not.
bool Tracer_Apercu(const TypeRail& rail) {
    const EtatGraphique etat;
    // The preview overwrites the shared view settings; the guard sets them up again on every way
    // out, exceptions included.
    const Garde vue(FnctScrn::Initialiser_Cfg);
    XScrnMin = MaxScrnX / 2 - 176;
    XScrnMax = MaxScrnX / 2 + 176;
    YScrnMin = MaxScrnY / 2 - 86;
    YScrnMax = MaxScrnY / 2 + 90;
    XScrnO = (XScrnMin + XScrnMax) / 2;
    // Track is drawn as if the work area began under the icon bar, which brings it about this much lower.
    constexpr int abaissement = 55;
    // With `MaxScrnY` at 479 the area runs from 153 to 329, its middle is 241, and the origin
    // becomes 479 - 55 - 241 = 183.
    YScrnO = MaxScrnY - abaissement - (YScrnMin + YScrnMax) / 2;
    const bool tient = Cadrer_Vue(Rectangle_Rail(rail));
    if (tient)
        Tracer_Rail(rail, Couleurs_Unies(Reglages.CouleurSelection));
    return tient;
}

/// True when the user wants the piece.
bool Visualiser_Rail(const TypeDonnee& donnee) {
    auto fenetre = Ouvrir_Fenetre_Centree("VISUALIZATION", {360, 220}, {Blanc, Violet});
    // A rail that cannot be shown may still be added: the question follows all the same.
    if (!Tracer_Apercu(Construire_Rail(donnee, {})))
        Fenetre_Erreur("* Can't show this rail *");
    Ecrire_TexteCentre("* Do you want to add this rail ? (Y/N) *", 18);
    Touche touche = 0;
    // Other keys, [ESC] included, are ignored.
    while (touche != 'Y' && touche != 'N')
        touche = MajNorm(Normaliser_Touche());
    fenetre.Terminer();
    if (touche == 'N')
        Fenetre_Info("* RAIL NOT ADDED ! *");
    return touche == 'Y';
}

} // namespace

std::optional<TypeDonnee> Entrer_Donnees(const TypeDonnee& modele, const TestReference& existe) {
    TypeDonnee donnee = modele;
    // The class must be settled first, since the reference's letter and the questions depend on
    // it. Only the copy changes, not the sample.
    if (Est_Special(donnee.Classe) &&
        Test_OUINon("You want to add a new uncoupler track.", "Is it a CURVED uncoupler ?  [Straight=NO]"))
        donnee.Classe = RailCourbeSpeciale;

    // Stays open beneath the preview. Closing a window takes the topmost one, so the preview has
    // to be closed first.
    const auto fenetre = Ouvrir_Fenetre("TRACK'S CHARACTERISTICS", {300, 75, 600, 315});
    Ecrire_TexteCentre("* Type : " + modele.Reference + " *", 1);
    const auto reference = Entrer_Reference(donnee.Classe, existe);
    if (!reference || !Entrer_Elements(donnee))
        return std::nullopt;
    // Until here the copy still bears the name of its type, such as "Straight".
    donnee.Reference = *reference;
    return Visualiser_Rail(donnee) ? std::optional(donnee) : std::nullopt;
}

} // namespace SETUPVDN
