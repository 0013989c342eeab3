/*
 * Serves the menu in which feedback contacts are added by number and then inspected, moved or
 * removed by clicking them on the plan. A contact is a table entry reached by its number, and its
 * Branche flag tells whether it is placed. Adding and clicking both swap the drawn contact for a
 * circular marker, let the user act on that marker, and redraw the network at the end. The contact
 * is erased while its entry still holds the old position, so that order matters.
 */
#include "digital/feedback_editor.h"

#include "digital/digital_keys.h"
#include "digital/digital_plan.h"
#include "digital/entry_fields.h"
#include "digital/interface_commands.h"
#include "editor/annotations_menu.h"
#include "editor/dialogs.h"
#include "editor/mouse_tracking.h"
#include "editor/object_clicks.h"
#include "model/contacts.h"
#include "model/layout.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/menu_loop.h"
#include "platform/status_line.h"
#include "platform/text.h"
#include "platform/view.h"

inline namespace IcoFeedback {
namespace {

/// The marker that stands for a contact while it is pointed at or moved.
TypeAccessoire Preparer_Cercle(Point centre) {
    return {StatutAccessoire::BaseCercle, Cercle{centre, Largeur_Feedback()}};
}

bool Cercle_HorsEcran(const TypeAccessoire& cercle) {
    return Boite_HorsEcran(Rectangle_Accessoire(cercle));
}

/// The contact goes where the marker is put down.
void Deplacer_Cercle(TypeAccessoire cercle, TypeFeedback& contact) {
    // Only an accepted move writes the entry. The whole record is replaced, so the fields not
    // named here, such as the occupied flag, return to their defaults.
    if (Glisser_Objet(&cercle, "Move [MOUSE] / Validate [SPACE] / Cancel [ESC]"))
        contact = {.Position = std::get<Cercle>(cercle.Forme).Centre, .Branche = true};
}

std::optional<int> Saisir_NumeroFeedback() {
    const auto fenetre = Ouvrir_FenetreParametres("FEEDBACK PARAMETERS", 100);
    Ecrire_TexteCentre("Feedback is connected to :", 1);
    const auto s88 = Saisir_Entier(3, "6088 (s88) number", 1, MaxFeedbackS88);
    if (!s88)
        return std::nullopt;
    const auto socket = Saisir_Entier(5, "Socket number", 1, NbFeedbackSockets);
    // Module 2, socket 3 gives contact (2 - 1) * 16 + 3 = 19.
    return socket ? std::optional(Numero_Feedback(*s88, *socket)) : std::nullopt;
}

void Ajouter_Feedback() {
    const auto numero = Saisir_NumeroFeedback();
    if (!numero)
        return;
    // A reference into the table: what is written through it changes the stored contact.
    TypeFeedback& contact = Contact(*numero);
    if (contact.Branche && !Test_OUINon("This Feedback is already defined...", "Do you want to change its place ?"))
        return;
    const TypeAccessoire cercle = Preparer_Cercle(Centre_Reel());
    // Tested before anything is erased, so that a refusal leaves both the plan and the contact as
    // they were.
    if (Cercle_HorsEcran(cercle))
        return Fenetre_Erreur("* Unable to draw feedback. Please reduce scale *");
    // Must come before the move, which overwrites the position to erase.
    Effacer_Feedback(contact);
    Deplacer_Cercle(cercle, contact);
    // Runs after a cancelled move too, since the contact has already been erased by then.
    Tracer_ReseauDigital(false);
}

void Info_Feedback(int numero, TypeAccessoire cercle) {
    const std::string nom = "Feedback #" + NumStr(numero);
    const std::string s88 = NumStr(Numero_s88(numero));
    const std::string socket = NumStr(Numero_Socket(numero));
    Tracer_Objet(&cercle, Aspect::Choisi);
    auto invite = Inviter(nom + " from 6088 (s88) #" + s88 + ", socket #" + socket);
    Attendre_Souris_Relachee();
    invite.Terminer();

    // Contact 19 gives "Feedback #19 [2,3]".
    const std::string texte = nom + " [" + s88 + "," + socket + "]";
    // The question is asked only after a double click; a single click just shows the prompt while
    // the button is held.
    if (Attendre_DoubleClick() && Test_OUINon(texte, "Do you want to add this Feedback as an Annotation ?"))
        Ajouter_Annotation(texte);
    Tracer_Objet(&cercle, Aspect::Efface);
}

void Glisser_Feedback(TypeAccessoire cercle, TypeFeedback& contact) {
    if (!Point_Valide(contact.Position))
        return;
    Soulever_Objet(&cercle);
    Deplacer_Cercle(cercle, contact);
}

void Cliquer_Feedback() {
    const auto numero = Feedback::Chercher(Reel(Click));
    if (!numero)
        return;
    TypeFeedback& contact = Contact(*numero);
    // The marker copies the position, so it stays usable whatever happens to the contact
    // afterwards.
    const TypeAccessoire cercle = Preparer_Cercle(contact.Position);
    if (Cercle_HorsEcran(cercle))
        return;
    Effacer_Feedback(contact);
    // Alt is tested first: with both keys held, the contact is removed, not moved. Clearing the
    // flag is enough to remove it, and its old position stays in the entry unused.
    if (AltPresse())
        contact.Branche = false;
    else if (ShiftPresse())
        Glisser_Feedback(cercle, contact);
    else
        Info_Feedback(*numero, cercle);
    Tracer_ReseauDigital(false); // mends what erasing the contact took from the track under it
}

/// 0, 1 or 2. A value on a border lies in the lower third.
int Tiers(double valeur, double minimum, double maximum) {
    // From 0 to 90 the borders are 30 and 60: 30 gives 0, 60 gives 1 and 61 gives 2.
    return valeur <= (2 * minimum + maximum) / 3 ? 0 : valeur <= (minimum + 2 * maximum) / 3 ? 1 : 2;
}

/// Where a point lies on the layout, as a point of the compass.
std::string_view Zone_Plan(Point p, const Boite& reseau) {
    // Rows go from the lowest Y up and columns from the lowest X up, which puts the south first.
    constexpr std::string_view zones[3][3] = {{"SW", "S", "SE"}, {"W", "MD", "E"}, {"NW", "N", "NE"}};
    // Only a point under the lower edge gets this mark. Beyond the other three edges, a point
    // counts in the nearest outer third.
    if (p.Y < reseau.Min.Y)
        return "XX";
    return zones[Tiers(p.Y, reseau.Min.Y, reseau.Max.Y)][Tiers(p.X, reseau.Min.X, reseau.Max.X)];
}

void Resume_Feedbacks() {
    if (Nombre_Feedbacks() == 0)
        return Fenetre_Erreur("* No Feedback has been defined *");
    // Measured once, so that every row is placed against the same box.
    const Boite reseau = MinMax_Reseau(true);
    TypeMenu items;
    // Goes through the whole table, as numbers may have gaps, and so lists the contacts in rising
    // order.
    for (int numero = 1; numero <= MaxTabFeedbacks; ++numero)
        if (const TypeFeedback& contact = Contact(numero); contact.Branche)
            items.push_back('#' + StrTab(NumStrDroite(numero, 5), 11) + StrTab(NumStr(Numero_s88(numero)), 7) +
                            StrTab(NumStr(Numero_Socket(numero)), 7) + StrTab(Zone_Plan(contact.Position, reseau), 3));
    const auto fenetre = Ouvrir_Fenetre_Centree("FEEDBACKS' SUMMARY (" + NumStr(Nombre_Feedbacks()) + ")", {278, 295});
    Afficher_Tableau({{"Feedback", 3}, {"6088", 13}, {"Socket", 19}, {"Pos.", 27}}, 17, items);
}

void Effacer_Tous_Feedbacks() {
    if (!Confirmer("delete all Feedbacks ?"))
        return;
    Detruire_Feedbacks();
    Tracer_Reseau(true);
}

} // namespace

void Traitement_Feedbacks() {
    bool fini = false;
    // The commands refer to `fini` by reference, so it must outlive the menu call below.
    const std::vector<Commande> commandes{
        Commande_Aide("DIGITAL"),
        Commande_Retour([&] { fini = true; }),
        {.nom = "~Add a Feedback", .touche = _AltA, .action = Ajouter_Feedback},
        {.nom = "Feedbacks' ~Summary", .touche = _AltS, .action = Resume_Feedbacks},
        {.nom = "~Delete All",
         .touche = _AltD,
         .actif = [] { return Nombre_Feedbacks() > 0; },
         .action = Effacer_Tous_Feedbacks},
    };
    const auto invite = Inviter("");
    Traiter_Menu({.commandes = commandes,
                  .fini = [&] { return fini; },
                  .titre = Titre_Fixe("<FEEDBACKS> Menu"),
                  .surTouche = Traitement_ToucheDigital,
                  .surClic = Sur_Plan(Cliquer_Feedback)});
}

} // namespace IcoFeedback
