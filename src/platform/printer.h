#pragma once

#include "pc/printer.h"
#include "platform/wait.h"

#include <string_view>

inline namespace CrtBis {

/// How long a printer may go without taking a byte, in hundredths of a second.
constexpr int PatienceImprimante = 2000;

/// One job on a printer. While it waits for the printer the window stays alive, and keys are thrown away.
class Impression {
public:
    /// `port` is 1 for LPT1. A printer that is not ready is an error from the start.
    explicit Impression(int port);

    /// Once set, it stays.
    bool ErreurImpression() const { return erreur_; }

    /// After an error the bytes are still offered, but no longer waited for.
    void Sortie_Imprimante(std::string_view octets);
    /// Waits until the printer has taken the last byte.
    void Terminer();

    /// A line and its end; nothing after an error.
    void Imprimer_Texte(std::string_view ligne);
    /// Ends the page, and the job.
    void Fin_Impression_Texte();

private:
    bool Imprimante_Prete() const;
    /// Running out of patience is an error.
    void Attendre_Imprimante(const Condition& condition);

    host::Printer imprimante_;
    bool erreur_;
};

} // namespace CrtBis
