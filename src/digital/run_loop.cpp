/*
 * Runs the layout over the serial line, from the choice of a port until it is closed.
 * Run_Interface opens the line and hands over to a menu whose object holds one state: suspended,
 * running, or one of two endings. The menu commands move it between states, and a final check
 * stops the layout and tells the user how the run ended. While running, the wait for input also
 * polls the contacts and highlights the electro under the mouse. A failure of the line shows in
 * ErreurDCC, which ends both that wait and the menu.
 */
#include "digital/run_loop.h"

#include "digital/cab_windows.h"
#include "digital/digital_keys.h"
#include "digital/digital_plan.h"
#include "digital/emergency_key.h"
#include "digital/feedback_polling.h"
#include "digital/interface_commands.h"
#include "digital/serial_port.h"
#include "digital/switching.h"
#include "editor/editing_menu.h"
#include "model/contacts.h"
#include "model/locos.h"
#include "platform/boxes.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/status_line.h"
#include "platform/text.h"
#include "platform/text_entry.h"

inline namespace IcoDCC2 {
namespace {

void Afficher_Etat(const std::string& etat) {
    Afficher_DerniereLigne("Digital Ctrl : " + etat, Champ::Titre);
}

void Changer_Temps(std::string_view titre, int& temps, int maximum) {
    const SourisMasquee masque;
    const auto fenetre = Ouvrir_Fenetre_Centree(titre, {359, 75});
    const Saisie saisie{"Value (hundr. of sec.) [0.." + NumStr(maximum) + "] : ", {2, 2}, 4, 4, NumStr(temps)};
    // A cancelled or refused entry keeps the old time.
    temps = Entrer_Entier(saisie, 0, maximum).value_or(temps);
}

void Changer_TempsShutDown() {
    Changer_Temps("NEW SHUTDOWN TIME", Reglages.TempsShutDownDCC, MaxTempsShutDownDCC);
}

void Changer_TempsFeedback() {
    Changer_Temps("NEW FEEDBACK TIME", Reglages.TempsMAJFeedback, MaxTempsMAJFeedback);
}

void Changer_TempsRelaxation() {
    Changer_Temps("NEW DATA-JAM TIME", Reglages.TempsRelaxation, MaxTempsRelaxation);
}

bool Adresses_Acceptees() {
    // The addresses are checked only when Debutant() holds, and the question comes only when that
    // check finds duplicates.
    return !Debutant() || !Verifier_AdressesElectros() ||
           Test_OUINon("Redundancies in Electros' Addresses have been", "found. Do you wish to continue anyway ?");
}

bool Ouvrir_Ligne() {
    if (!Choisir_PortAdresseCOM())
        return false;
    const std::string sujet = "Initialization on port COM" + NumStr(PortCOMChoisi);
    // A failure is not retried here: the run is given up, and the user must start it again to
    // choose another port.
    const bool ouverte = Patienter(Initialiser_MaerklinCOM);
    if (ouverte)
        Fenetre_Info(sujet + ": seems to be correct");
    else
        Fenetre_Erreur(sujet + ": failed. Try another port...");
    return ouverte;
}

void Initialiser_Locos(bool envoyer) {
    for (TypeLocoDCC& loco : ListeLocosDCC) {
        // Speed and functions are cleared for every locomotive, even when sending is off or has
        // been interrupted, so that the windows drawn below show them at rest.
        loco.Vitesse = 0;
        loco.Fonction = 0;
        if (envoyer && !Commandes_Interrompues())
            Initialiser_Loco(loco.Adresse);
    }
    Tracer_FenetresLoco();
}

void Demarrer_Digital(bool sur) {
    const FormeSouris forme(Souris_Forme_Sablier);
    // Taken before the message below replaces the prompt, which comes back on return.
    const auto invite = Conserver_DerniereLigne(Champ::Invite);
    Afficher_Etat("INIT...");
    Afficher_DerniereLigne("Press any key to stop Initialization", Champ::Invite);
    Initialiser_Locos(true);
    if (sur)
        Initialiser_ElectrosSur();
    else
        Initialiser_ElectrosRapide();
    // Comes after the commands to locomotives and electros, so that the first interval does not
    // run out while these are being sent.
    Initialiser_MAJFeedbacks();
    const auto plan = Soulever_FenetresLoco();
    Tracer_Feedbacks();
}

void Arreter_Sons_Feedbacks() {
    StopVOCSound();
    Fin_MAJFeedbacks();
}

/// Adds what a run shows to a plan that was just drawn.
void Completer_Plan() {
    Tracer_Electros(Couleurs_Marche());
    Tracer_Feedbacks();
    // Last, so that the windows lie over the electros and contacts just drawn.
    Poser_FenetresLoco();
}

void Traiter_ToucheMarche(Touche touche) {
    // When the key has had the plan redrawn, the run's own drawings are gone and must be added
    // again.
    if (Traitement_ToucheDigital(touche))
        Completer_Plan();
}

/// Moves the highlight from the group of one electro to that of another. Either may be null.
void Survoler(const TypeElectroDCC*& survole, const TypeElectroDCC* electro) {
    // Nothing is redrawn while the mouse stays on the same electro.
    if (electro == survole)
        return;
    const Couleur selection = Reglages.CouleurSelection;
    // The old group is restored first. If both electros belong to one group, the other order would
    // wipe out the new highlight.
    if (survole)
        Tracer_Groupe(*survole, Couleurs_Marche());
    if (electro)
        Tracer_Groupe(*electro, {selection, Reglages.CouleurAiguillageDCC, selection, selection});
    survole = electro;
}

/// Polls the contacts and highlights what the mouse points at, until a key, a press or a failure of the line.
void Surveiller_Reseau() {
    // Lets go of the press that led here, which would otherwise end the loop below at once.
    Attendre_Relache_SaufUrgence();
    const TypeElectroDCC* survole = nullptr;
    while (!ErreurDCC && !Touche_Ou_Souris()) {
        // A locomotive window hides the plan under it, so nothing is highlighted through one.
        Survoler(survole, Click_SurPlan() && !Click_SurFenetreLoco() ? Electro_Clicke() : nullptr);
        // Keeps the mouse position of this moment, so that any movement ends the wait and the
        // highlight can follow.
        const auto nouveau = [vu = Click] { return Touche_Ou_Souris() || Click != vu; };
        // With polling on, the wait ends in time for the next poll; with it off, only the user
        // ends it.
        if (const auto delai = Delai_MAJFeedbacks())
            Attendre(nouveau, *delai);
        else
            Attendre(nouveau);
        // A waiting key or press is served before the line is read, so that a poll does not hold
        // up an emergency.
        if (!Touche_Ou_Souris())
            Traitement_MAJFeedbacks();
    }
    // Takes the highlight off before the input is handled.
    Survoler(survole, nullptr);
}

/// The run bar, served on an open line.
class TypeMarche {
public:
    // The callbacks hold `this`, so the object must last as long as the menu; the temporary in
    // Run_Interface lives until the call returns.
    void Traiter() {
        Traiter_Menu({.commandes = Commandes(),
                      .fini = [this] { return Conclure_SiFini(); },
                      .surTouche = Traiter_ToucheMarche,
                      .surClic = [this] { return Traiter_Clic(); },
                      .attendre = [this] { Attendre_Entree(); }});
    }

private:
    // The two endings are requests, carried out by Conclure_SiFini. A failure of the line is no
    // state of its own and is tested there separately.
    enum class Etat { Suspendu, EnMarche, FinNormale, FinUrgence };

    bool En_Marche() const { return etat_ == Etat::EnMarche; }

    // The normal way out is open only while suspended, so a running layout must be suspended first
    // or stopped by an emergency. The last two entries have no name and serve only their key.
    std::vector<Commande> Commandes() {
        const Condition enMarche = [this] { return En_Marche(); };
        const Condition suspendu = std::not_fn(enMarche);
        const Action demarrer = [this] { Demarrer(); };
        const Action suspendre = [this] { Arreter(Etat::Suspendu); };
        const Action urgence = [this] { Arreter(Etat::FinUrgence); };
        return {
            Commande_Aide("DIGITAL"),
            Commande_Retour([this] { etat_ = Etat::FinNormale; }, suspendu),
            {.nom = "~Run DCC", .teintes = {Vert, Blanc}, .touche = _AltR, .actif = suspendu, .action = demarrer},
            {.nom = "~Suspend DCC", .teintes = TeintesRenvoi, .touche = _AltS, .actif = enMarche, .action = suspendre},
            {.nom = "~Emergency", .teintes = TeintesAlerte, .touche = _AltE, .actif = enMarche, .action = urgence},
            {.nom = "Shu~tDown", .touche = _AltT, .action = Changer_TempsShutDown},
            {.nom = "~Feedback", .touche = _AltF, .action = Changer_TempsFeedback},
            {.nom = "~Data-Jam", .touche = _AltD, .action = Changer_TempsRelaxation},
            {.touche = _Escape, .actif = enMarche, .action = urgence},
            {.touche = _Espace, .action = [this] { Creer_FenetreLoco(En_Marche()); }},
        };
    }

    void Attendre_Entree() const {
        if (En_Marche())
            return Surveiller_Reseau();
        // Drops what was typed or clicked earlier, so that only new input ends the wait.
        Vider_Entrees();
        Attendre(Touche_Ou_Souris);
    }

    // True when the click has been dealt with, false when it is left to the bar. Locomotive
    // windows come first because they lie over the plan. A click on the plan of a suspended layout
    // is taken but does nothing.
    bool Traiter_Clic() const {
        if (Cliquer_FenetresLoco(En_Marche()))
            return true;
        if (!Click_SurPlan())
            return !Attendre_Relache_SaufUrgence(); // for the bar, unless an emergency comes first
        if (En_Marche())
            Cliquer_Electro();
        return true;
    }

    void Demarrer() {
        const Reponse sur =
            Demander("Do you wish a \"safe but slow\" Initialization", "for Electros ?  (NO=\"fast but unsafe\")");
        if (sur == Reponse::Abandon) // the key that stops the layout must not start it
            return;
        // The interface is started before the initial commands are sent.
        Start_MaerklinCI();
        Demarrer_Digital(sur == Reponse::Oui);
        Afficher_Etat("RUNNING");
        // Set only once initialization is over, so the layout is not watched before then.
        etat_ = Etat::EnMarche;
    }

    void Arreter(Etat suite) {
        // Sent before the screen and the sounds are seen to, so that the trains stop without
        // delay. An emergency thus stops them here, and its full procedure follows when the menu
        // ends.
        Stop_MaerklinCI();
        Afficher_Etat("SUSPENDED");
        Arreter_Sons_Feedbacks();
        etat_ = suite;
    }

    /// At the end of the run, stops the layout and says how it ended, the run bar still showing.
    bool Conclure_SiFini() const {
        if (!ErreurDCC && etat_ != Etat::FinNormale && etat_ != Etat::FinUrgence)
            return false;
        Arreter_Sons_Feedbacks();
        // A failure of the line comes before the ending asked for. The stop is still attempted,
        // since each command is tried whatever went before.
        if (ErreurDCC) {
            ArretUrgence_MaerklinCI();
            Fenetre_Erreur("* A communication error has occured *");
        } else if (etat_ == Etat::FinUrgence) {
            ArretUrgence_MaerklinCI();
            Fenetre_Info("\"Digital Control\" was finished with an Emergency Procedure");
        } else {
            Fin_MaerklinCI();
            Fenetre_Info("\"Digital Control\" was finished with a Normal Procedure");
        }
        return true;
    }

    Etat etat_ = Etat::Suspendu;
};

} // namespace

void Run_Interface() {
    // The addresses are settled before the port is opened, so a refusal leaves nothing to close.
    if (!Adresses_Acceptees() || !Ouvrir_Ligne())
        return;
    const auto titre = Conserver_DerniereLigne(Champ::Titre);
    const auto invite = Inviter("Press [SPACE] to create a new Loco-Window");
    // Destroys the locomotive windows on return, after the last redraw; the prompt and title
    // guards, made earlier, end after it.
    const Garde fenetres(Detruire_FenetresLoco);
    Afficher_Etat("SUSPENDED");
    Completer_Plan();
    Stop_MaerklinCI();
    // Only the records are cleared; the locomotives receive their commands when the run is
    // started.
    Initialiser_Locos(false);

    TypeMarche().Traiter();

    // Must follow the menu, whose ending still sends commands over the line.
    Fin_MaerklinCOM();
    Tracer_ReseauDigital(true);
}

} // namespace IcoDCC2
