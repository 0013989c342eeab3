#include "platform/wait.h"

#include "platform/boxes.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/stopwatch.h"

#include <array>

inline namespace Attente {
namespace {

std::array<std::string_view, 2> QuestionFin;
int FermetureDifferee = 0;

/// The working palette, for this scope. A picture drawn for another would show in false colours, so it is put away.
Garde Emprunter_Palette() {
    Ecran_Total();
    Garde retour([palette = pc::video::palette(), image = Ecran.save(Ecran.bounds())] {
        Ecran_Total();
        Ecran.put({}, image);
        Nouvelle_Palette(palette);
    });
    if (pc::video::palette() != PaletteCouleur63)
        Ecran.clear();
    Nouvelle_Palette(PaletteCouleur63);
    return retour;
}

/// The question may interrupt anything, a drag in exclusive-or included, and leaves it as it was.
void Traiter_Fermeture() {
    if (FermetureDifferee > 0 || !pc::take_close_request())
        return;
    const EtatGraphique etat(ModeBit::Copie);
    const auto souris = Emprunter_Souris();
    const auto palette = Emprunter_Palette();
    if (Confirmer_FinSession())
        throw FinSession{};
}

bool Attendre_Jusque(const Condition& condition, pc::Duration echeance, pc::Listen ecoute) {
    for (bool echu = false; !condition();) {
        if (echu)
            return false;
        echu = !pc::wait(echeance, ecoute) && pc::now() >= echeance;
        if (ecoute == pc::Listen::everything)
            Traiter_Fermeture();
    }
    return true;
}

} // namespace

void Attendre(const Condition& condition) {
    Attendre_Jusque(condition, pc::never, pc::Listen::everything);
}

bool Attendre(const Condition& condition, int centiemes, pc::Listen ecoute) {
    return Attendre_Jusque(condition, pc::now() + Centiemes(centiemes), ecoute);
}

void Temporisation(int centiemes) {
    if (centiemes > 0)
        Attendre([] { return false; }, centiemes, pc::Listen::nothing);
}

void Executer_Session(const Action& session) {
    try {
        session();
    } catch (const FinSession&) {
        // The close button is a normal end.
    }
}

void Definir_QuestionFin(std::string_view ligne1, std::string_view ligne2) {
    QuestionFin = {ligne1, ligne2};
}

bool Confirmer_FinSession() {
    const auto uneSeuleQuestion = Differer_Fermeture();
    const bool oui = Test_OUINon(QuestionFin[0], QuestionFin[1]);
    pc::take_close_request();
    return oui;
}

Garde Differer_Fermeture() {
    ++FermetureDifferee;
    return Garde([] { --FermetureDifferee; });
}

} // namespace Attente
