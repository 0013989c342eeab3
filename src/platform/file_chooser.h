#pragma once

#include "platform/windows.h"

#include <optional>
#include <string>
#include <string_view>

inline namespace Disque {

/// Finds the drives, unless the configuration lists them.
void Initialiser_Cfg();

/// Writes the heading of a file dialog on line 1, and under it the current directory fitted to `largeur` characters.
void Ecrire_RepertoireCourant(int colonneTitre, int colonne, int largeur);

/// The window in which the name of a file is typed, on line 4, under the current directory.
Garde Ouvrir_FenetreFichier(std::string_view titre, int hauteur);

/// Lets the user move through directories and drives, which stay current, and choose a file of that extension.
/// Returns its bare name.
std::optional<std::string> Choisir_Fichier(std::string_view extension);

/// The same among the files of one directory. When it has none, shows `erreur` instead.
std::optional<std::string> Choisir_Fichier(std::string_view extension, std::string_view repertoire,
                                           std::string_view erreur);

/// How many characters an entry of a file's name takes when it proposes `propose`: the whole proposal, which cut would
/// name another file, and a name as long as any after the proposal's directory, however deep it is.
int Longueur_Nom(std::string_view propose);

/// The name with `extension` in place of its own. An extension that differs from it only by case stays, so that the
/// name still leads to the file that it spells.
std::string Avec_Extension(std::string_view nom, std::string_view extension);

/// The file that a name given for writing stands for, in the disk's spelling: a file of another case, never a folder.
/// One that is not there yet is named in capitals, as the PC names a new file.
std::string Nom_Ecriture(std::string_view nom);

/// Whether a name typed for writing a file may be used; if not, the user has been told. A name that holds a drive must
/// hold one of the list, unless it is `propose`, which the program offered: a file's own drive is never refused.
bool NomFichier_Valide(std::string_view nom, std::string_view propose = {});

/// Whether the file may be written: the user is asked before one that is on the disk is overwritten.
bool Ecrasement_Accepte(std::string_view fichier);

} // namespace Disque
