/*
 * Runs the modal loops in which a shape drawn in exclusive-or follows the pointer until a click or
 * a key ends them. Suivre_Souris is the common loop: it draws, waits, erases, and only then lets
 * its callbacks change the shape. The rubber rectangle and the drag are built on it with lambdas
 * that capture locals by reference, which works because the loop returns before those locals go.
 * Callbacks get no position: they read the global `Click`.
 */
#include "editor/mouse_tracking.h"

#include "editor/editing_menu.h"
#include "platform/input.h"
#include "platform/status_line.h"
#include "platform/view.h"

inline namespace Suivi {

Garde Confiner_Souris() {
    return Souris_Rectangle(Zone_Travail().inset(4));
}

FinSuivi Suivre_Souris(const TypeSuivi& suivi) {
    const auto tracer = [&] {
        const EtatGraphique etat(ModeBit::Xor);
        suivi.tracer();
    };
    Attendre_Souris_Relachee();
    for (;;) {
        Souris_Pressee();
        const Pixel avant = Click;
        tracer();
        Attendre([&] { return Touche_Ou_Souris() || Click != avant; });
        // Exclusive-or erases only what is drawn again in the same place, so this second call has
        // to come before `deplacer` or `touche` changes the shape.
        tracer();

        // Copied before the wait for the release, so that the result depends on the button that
        // ended the loop.
        const int bouton = BoutonPresse;
        // Moving comes before the button test, so a click at a new place ends with the shape at
        // that place.
        if (Click != avant)
            suivi.deplacer();
        if (bouton) {
            Attendre_Souris_Relachee();
            return bouton == BoutonDroit ? FinSuivi::ClicDroit : FinSuivi::Clic;
        }
        const auto touche = Prendre_Touche();
        if (touche == _Escape && suivi.echapAnnule)
            return FinSuivi::Echap;
        if (touche == _Espace && suivi.espaceValide)
            return FinSuivi::Espace;
        // Esc and Space also arrive here when `suivi` does not let them end the loop.
        if (touche && suivi.touche)
            suivi.touche(*touche);
    }
}

std::optional<Pixel> Attendre_ClicSurPlan() {
    for (;;) {
        const auto touche = Attendre_Touche_Ou_Clic();
        if (touche == _Escape)
            return std::nullopt;
        if (!touche && Click_SurPlan())
            return Click;
    }
}

std::optional<Boite> Choisir_Rectangle(Couleur couleur, const std::function<Pixel(Pixel, Pixel)>& coin) {
    const FormeSouris forme(Souris_Forme_Cible);
    const auto invite = Inviter("Upper left corner [MOUSE] / Cancel [ESC]");
    const auto premier = Attendre_ClicSurPlan();
    if (!premier)
        return std::nullopt;

    Souris_Forme_Fleche();
    Afficher_DerniereLigne("Lower right corner [MOUSE] / Cancel [ESC]", Champ::Invite);
    // Both corners coincide at first; the second moves only when `coin` returns something else
    // than the value it was given.
    Pixel second = *premier;
    const FinSuivi fin = Suivre_Souris({
        .tracer =
            [&] {
                Ecran.rectangle({premier->x, premier->y, second.x, second.y}, {couleur, graphics::dotted_line});
            },
        .deplacer = [&] { second = coin(*premier, second); },
    });
    if (!Valide(fin))
        return std::nullopt;
    return Boite_Englobante(std::array{Reel(*premier), Reel(second)});
}

bool Glisser(const TypeGlissement& glissement) {
    const SourisMontree souris;
    const FormeSouris forme(Souris_Forme_Vide);
    const auto domaine = Confiner_Souris();
    const auto invite = Inviter(glissement.invite);
    Attendre_Souris_Relachee();
    Placer_Souris(Scrn(glissement.centre));
    Souris_Pressee();

    Point centre = glissement.centre;
    // The hold starts from `Click` and not from `centre`, so a difference between the two does not
    // make the object jump at the first move.
    Point prise = Reel(Click);
    const auto deplacer = [&] {
        // Each move passes on only the step since the last one: from (10,10) to (13,12) it is
        // (3,2), and `prise` becomes (13,12).
        const Point vecteur = Reel(Click) - std::exchange(prise, Reel(Click));
        // The centre follows the object, so that a later + or - turns it about where it is now.
        centre = centre + vecteur;
        glissement.translater(vecteur);
    };
    const auto tourner = [&](Touche touche) {
        if (glissement.tourner && (touche == '+' || touche == '-'))
            glissement.tourner(centre, DegRad(touche == '+' ? 1 : -1));
    };
    return Valide(Suivre_Souris({.tracer = glissement.tracer,
                                 .deplacer = deplacer,
                                 .touche = tourner,
                                 .espaceValide = true,
                                 .echapAnnule = glissement.echapAnnule}));
}

bool Glisser_Objet(TypeObjetPtr objet, std::string_view invite, bool tournant) {
    TypeGlissement glissement{
        .invite = invite,
        .centre = Rectangle_Objet(objet).Centre(),
        .tracer = [&] { Tracer_Objet(objet, Aspect::Ordinaire, ModeBit::Xor); },
        .translater = [&](Point vecteur) { Translater_Objet(objet, vecteur); },
    };
    // Otherwise `tourner` stays empty, and Glisser ignores + and -.
    if (tournant)
        glissement.tourner = [&](Point centre, double angle) { Tourner_Objet(objet, centre, angle); };
    return Glisser(glissement);
}

} // namespace Suivi
