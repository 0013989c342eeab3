#pragma once

#include "platform/guard.h"

#include <optional>
#include <string>
#include <string_view>

// The steps that the dialogs of the exports and of the report share.

inline namespace Exportation {

/// Of the title on a copy of the screen or on the report.
constexpr int MaxTitre = 75;

/// Writes a prompt on a line of the current window, and edits a text of the same width on the next.
std::optional<std::string> Entrer_SousInvite(std::string_view invite, int ligne, int maximum, std::string texte = {});

struct GenreExport {
    std::string_view nom; ///< in the messages
    std::string_view extension;
    std::string_view invite;
    int ligne = 0; ///< of the prompt
};

/// The last question of a dialog, whose window it closes. Proposes the layout's own name, and returns the file to
/// write, with its extension and the user's leave to overwrite (see `Nom_Ecriture`).
std::optional<std::string> Demander_NomExport(const GenreExport& genre, Garde fenetre);

/// Tells whether the file was written.
void Annoncer_Export(const GenreExport& genre, std::string_view nom, bool ecrit);

/// 1 for LPT1.
std::optional<int> Choisir_PortImprimante();

/// The error box of a printer port. `modele` comes after the port's name.
void Signaler_ErreurImpression(int port, std::string_view modele = {});

} // namespace Exportation
