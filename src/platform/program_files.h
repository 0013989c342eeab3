#pragma once

#include <string>
#include <string_view>

inline namespace CrtBis {

constexpr std::string_view FichierGPH = "ICONES.GPH";
constexpr std::string_view FichierHLP = "VDN-US.HLP";
constexpr std::string_view NomFichierTMP = "_VDN_VDN.TMP";

/// The program directory, ready for a file name to be appended.
inline std::string RepertoireVELDORAN;
/// Holds the text of a layout on its way into or out of its file.
inline std::string FichierTMP{NomFichierTMP};

/// Mounts the drives and finds `RepertoireVELDORAN`.
void Trouver_Repertoires();

std::string Fichier_Programme(std::string_view nom);

/// Gives `FichierTMP` a directory in which it can be created, or ends the program.
void Verifier_FichierTMP();
void Detruire_FichierTMP();

} // namespace CrtBis
