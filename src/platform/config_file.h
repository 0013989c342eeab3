#pragma once

#include "platform/settings.h"

#include <string_view>

inline namespace Config {

constexpr std::string_view FichierCFG = "VDN-US.CFG";

/// The settings that the text of a configuration file gives. Any fault is fatal.
TypeReglages Analyser_Configuration(std::string_view texte);

/// Fills `Reglages` from the file, or ends the program.
void Lire_Configuration(std::string_view nom);

} // namespace Config
