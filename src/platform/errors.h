#pragma once

#include <cstdint>
#include <functional>
#include <string>

inline namespace Errors {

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
