#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Saving and loading, as layout files and digital-data files both do it.

inline namespace Disque {

struct GenreFichier {
    std::string_view extension;
    std::string_view entete;
    std::string_view titre; ///< of the save dialog
    std::string_view nom;   ///< in the error message of a failed save
    std::string_view sauve; ///< in the message of a successful one
    std::size_t tailleMax;  ///< in bytes: a file that holds more is not read
};

/// Reads a text, and tells whether it is sound.
using Analyseur = std::function<bool(std::string_view texte)>;

/// The save-as dialog, which proposes `courant`. Returns what was typed.
std::optional<std::string> Demander_Nom(const GenreFichier& genre, const std::string& courant);

/// Checks a typed name, asks before overwriting any file but `courant`, saves the text and reports. A text that would
/// not load again is not saved. On success the file becomes `courant`.
void Sauvegarder_Fichier(const GenreFichier& genre, std::string_view nom, std::string& courant,
                         const std::function<std::string()>& rediger, const Analyseur& relire);

/// Lets the user choose a file, and hands its text to `analyser`. Returns its full path, or reports what went wrong.
std::optional<std::string> Charger_Fichier(const GenreFichier& genre, const Analyseur& analyser);

/// The error box for a file that cannot be read.
void Signaler_ErreurLecture(std::string_view nom);

} // namespace Disque
