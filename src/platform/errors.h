#pragma once

#include <cstdint>
#include <functional>
#include <string>

inline namespace Errors {

// Exit statuses.
constexpr int CodeErreur = 1;
constexpr int CodeErreurTas = 203;
constexpr int CodePremierSignal = 128; ///< plus the signal's number

/// What `Fin_Programme` throws.
struct ErreurFatale {
    std::string message;
};

[[noreturn]] void Fin_Programme(std::string message);

/// Has a procedure run at every end of the program, normal or not, before those installed earlier.
void Installer_Sortie(void (*procedure)());

/// Runs a program's body, then the exit procedures, then writes the closing lines. Returns the exit status.
int Executer_Programme(const std::function<void()>& corps);

/// In bytes, capped to 32 bits.
std::int32_t Memoire_Libre();

} // namespace Errors
