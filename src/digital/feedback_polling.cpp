/*
 * Polls the s88 modules at a set interval and redraws the contacts whose state has changed. A run
 * first sets the number of modules and starts the stopwatch; its loop then waits for the delay
 * given here and calls the poll, which does nothing before its time. Replies and occupied flags
 * last from one poll to the next, so they are cleared together.
 */
#include "digital/feedback_polling.h"

#include "digital/cab_windows.h"
#include "digital/interface_commands.h"
#include "model/contacts.h"
#include "platform/settings.h"
#include "platform/stopwatch.h"

#include <algorithm>
#include <vector>

inline namespace Feedback {
namespace {

/// The modules up to that of the highest contact placed.
int NbS88 = 0;
TypeFeedbackStatut StatutS88{};
TypeChrono ChronoFeedback;

void Lire_Feedbacks() {
    Donner_FeedbacksMaerklin(NbS88, StatutS88);
    std::vector<TypeFeedback> changes;
    for (int numero = 1; numero <= NbS88 * NbFeedbackSockets; ++numero) {
        TypeFeedback& contact = Contact(numero);
        const bool occupe = Feedback_Active(StatutS88, numero);
        // The exchange stores the new state and returns the old one, so an unchanged contact is
        // not redrawn.
        if (contact.Branche && std::exchange(contact.Actif, occupe) != occupe)
            changes.push_back(contact);
    }
    if (changes.empty())
        return;
    // The occupied ones on top. Not std::ranges::stable_partition, which clang 14 cannot compile with libstdc++ 12.
    std::stable_partition(changes.begin(), changes.end(), std::not_fn(&TypeFeedback::Actif));
    const auto plan = Soulever_FenetresLoco();
    std::ranges::for_each(changes, Tracer_Feedback);
}

} // namespace

void Initialiser_MAJFeedbacks() {
    Fin_MAJFeedbacks();
    // With 19 as the highest contact, 2 modules are read.
    NbS88 = Numero_s88(Dernier_Feedback());
    ChronoFeedback.Debut_Chrono();
}

std::optional<int> Delai_MAJFeedbacks() {
    if (Reglages.TempsMAJFeedback == 0 || NbS88 == 0)
        return std::nullopt;
    return ChronoFeedback.Reste(Reglages.TempsMAJFeedback);
}

void Traitement_MAJFeedbacks() {
    // An empty delay also differs from 0, so nothing is read when polling is off.
    if (Delai_MAJFeedbacks() != 0)
        return;
    Lire_Feedbacks();
    ChronoFeedback.Debut_Chrono();
}

void Fin_MAJFeedbacks() {
    for (TypeFeedback& contact : TabFeedbacks)
        contact.Actif = false;
    StatutS88 = {};
}

} // namespace Feedback
