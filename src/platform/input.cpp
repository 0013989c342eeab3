#include "platform/input.h"

#include "platform/plane.h"
#include "platform/settings.h"

inline namespace Attente {
namespace {

/// Longer than any click, in hundredths of a second.
constexpr int DelaiRepetition = 40;

} // namespace

bool Touche_Ou_Souris() {
    const bool pressee = Souris_Pressee(); // read in any case: some keys act at the pointer
    return pressee || KeyPressed();
}

void Vider_Entrees() {
    Attendre_Souris_Relachee();
    pc::drop_clicks();
    Attendre_Souris_Relachee();
    Vide_Clavier();
}

std::optional<Touche> Prendre_Touche() {
    if (!KeyPressed())
        return std::nullopt;
    return MajNorm(Normaliser_Touche());
}

std::optional<Touche> Attendre_Touche_Ou_Souris() {
    Attendre(Touche_Ou_Souris);
    return Prendre_Touche();
}

std::optional<Touche> Attendre_Touche_Ou_Clic() {
    const auto touche = Attendre_Touche_Ou_Souris();
    if (!touche) {
        const auto bouton = Conserver(BoutonPresse);
        Attendre_Souris_Relachee();
    }
    return touche;
}

void Attendre_Accuse() {
    Vider_Entrees();
    Attendre(Touche_Ou_Souris);
    Vider_Entrees();
}

void Clignoter(int phase, const std::function<void(bool allume)>& tracer) {
    Vider_Entrees();
    bool allume = false;
    do
        tracer(allume = !allume);
    while (!Attendre(Touche_Ou_Souris, phase));
}

bool Attendre_DoubleClick() {
    Attendre_Souris_Relachee();
    const bool second = Attendre(Souris_Pressee, Arrondi(Reglages.TempsDoubleClick / 2.0), pc::Listen::mouse);
    Attendre_Souris_Relachee();
    return second;
}

void Repeter_SiMaintenu(const Condition& maintenu, const Action& pas, int periode) {
    const auto lache = [&] { return !Souris_Pressee() || !maintenu(); };
    pas();
    for (int delai = DelaiRepetition; !Attendre(lache, delai); delai = periode)
        pas();
}

} // namespace Attente
