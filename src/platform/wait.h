#pragma once

#include "pc/machine.h"
#include "platform/guard.h"

#include <functional>
#include <string_view>

// Every wait of the programs goes through here. Only a wait shows what was drawn, and only a wait brings input.

inline namespace Attente {

using Condition = std::function<bool()>;
using Action = std::function<void()>;

/// Sleeps until the condition holds. It is tested first, and again after every change of the input.
void Attendre(const Condition& condition);

/// The same for at most so many hundredths of a second; tells whether the condition holds.
/// Input that `ecoute` does not let through is kept for the next wait.
bool Attendre(const Condition& condition, int centiemes, pc::Listen ecoute = pc::Listen::everything);

/// Lets time pass. Keys and clicks are kept for the next wait.
void Temporisation(int centiemes);

/// Thrown out of a wait when the user has pressed the window's close button and confirmed.
struct FinSession {};

/// Returns when the session does, or when the user has left it by the close button.
void Executer_Session(const Action& session);

/// The program's quit question, which the close button asks too.
void Definir_QuestionFin(std::string_view ligne1, std::string_view ligne2);
bool Confirmer_FinSession();

/// Keeps the close button from opening its question during this scope; it is asked at the first wait afterwards.
Garde Differer_Fermeture();

} // namespace Attente
