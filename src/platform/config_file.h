#pragma once

#include "platform/settings.h"

#include <string_view>

inline namespace Config {

constexpr std::string_view FichierCFG = "VDN-US.CFG";
/// Some fifty lines of settings; the rest is room for whatever comments a user writes between them.
constexpr std::size_t TailleMaxCFG = std::size_t{1} << 20;

/// The settings that the text of a configuration file gives. Any fault is fatal.
TypeReglages Analyser_Configuration(std::string_view texte);

/// Fills `Reglages` from the file, or ends the program, as it does when the file holds more than `TailleMaxCFG` bytes.
void Lire_Configuration(std::string_view nom);

} // namespace Config
