#pragma once

#include "model/locos.h"

#include <string_view>

inline namespace DCCLocos {

/// Where the sounds are, in the program directory.
constexpr std::string_view LocalFichiersVOC = "SOUNDS\\";

/// Starts a locomotive's sound. When it cannot be played, the user is told and the locomotive loses it.
bool Jouer_SonLoco(TypeLocoDCC& loco);

} // namespace DCCLocos
