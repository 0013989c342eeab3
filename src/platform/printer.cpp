/*
 * Feeds bytes to a printer that may take only part of them at a time, and gives up when it makes
 * no progress for too long.
 */
#include "platform/printer.h"

#include "platform/keys.h"
#include "platform/text.h"

inline namespace CrtBis {

// `imprimante_` is declared before `erreur_`, so the port is already open when `Imprimante_Prete`
// asks it.
Impression::Impression(int port) : imprimante_(pc::printer::open(port - 1)), erreur_(!Imprimante_Prete()) {}

bool Impression::Imprimante_Prete() const {
    return imprimante_.on_line() && !imprimante_.busy();
}

void Impression::Attendre_Imprimante(const Condition& condition) {
    // Nothing wakes a wait when the printer has room again, so it is asked every hundredth of a second.
    for (int attente = 0; !erreur_ && !Attendre(condition, 1);) {
        Vide_Clavier();
        // The count starts afresh at each call: 2000 waits of a hundredth make 20 seconds.
        erreur_ = ++attente == PatienceImprimante;
    }
}

void Impression::Sortie_Imprimante(std::string_view octets) {
    const auto offrir = [&] {
        const auto pris = imprimante_.write(octets);
        octets.remove_prefix(pris.value_or(0));
        erreur_ = erreur_ || !pris;
        // A failed write also gives true, as an empty optional differs from 0, and so ends the
        // wait at once.
        return pris != 0U;
    };
    offrir();
    while (!octets.empty() && !erreur_)
        Attendre_Imprimante(offrir);
}

void Impression::Terminer() {
    Attendre_Imprimante([&] { return !imprimante_.busy(); });
}

void Impression::Imprimer_Texte(std::string_view ligne) {
    if (!erreur_)
        Sortie_Imprimante(std::string(ligne).append(_RC));
}

void Impression::Fin_Impression_Texte() {
    Imprimer_Texte({&_FF, 1});
    Terminer();
}

} // namespace CrtBis
