#include "platform/file_chooser.h"

#include "pc/disk.h"
#include "platform/boxes.h"
#include "platform/list_menu.h"
#include "platform/mouse.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <algorithm>
#include <tuple>

inline namespace Disque {
namespace {

constexpr Teintes TeintesRepertoire{Blanc, Violet};

/// In the order of the list.
enum class Genre { Fichier, Parent, Repertoire, Drive };

struct Rangee {
    Genre genre;
    std::string nom; ///< whole, however little of it is shown
    std::string texte;
};

std::vector<std::string> Drives() {
    std::vector<std::string> drives;
    for (std::string reste = Reglages.ListeDrives; !reste.empty(); reste = StrCompact(reste.erase(0, 3)))
        drives.push_back(reste.substr(0, 2));
    return drives;
}

std::string Texte_Taille(std::uint64_t octets) {
    constexpr std::uint64_t kilo = 1024;
    if (octets >= kilo * kilo)
        return std::to_string(octets / (kilo * kilo)) + " Mb";
    return octets >= kilo ? std::to_string(octets / kilo) + " Kb" : std::to_string(octets) + " b";
}

Rangee Former_Rangee(Genre genre, const std::string& nom, std::string_view nature) {
    // A name without an extension runs on into that column.
    const auto parties = pc::disk::split(nom);
    const bool entier = genre == Genre::Parent || parties.extension.empty();
    const std::string colonnes = entier ? nom : StrTab(parties.name, 10) + parties.extension;
    return {genre, nom, "# " + StrTab(colonnes, 16) + " " + StrTab(nature, 7)};
}

/// Without a directory: the current one, with the ways out of it.
std::vector<Rangee> Lister(std::string_view extension, std::string_view repertoire) {
    const FormeSouris forme(Souris_Forme_Sablier);
    std::vector<Rangee> rangees;
    for (const auto& entree : pc::disk::list(repertoire)) {
        if (!entree.is_directory && StrMaj(entree.name).ends_with(extension))
            rangees.push_back(Former_Rangee(Genre::Fichier, entree.name, Texte_Taille(entree.size)));
        else if (entree.is_directory && repertoire.empty())
            rangees.push_back(Former_Rangee(Genre::Repertoire, entree.name, "<DIR>"));
    }
    if (repertoire.empty()) {
        if (!pc::disk::current_directory().ends_with('\\'))
            rangees.push_back(Former_Rangee(Genre::Parent, "..", "<DIR>"));
        for (const std::string& drive : Drives())
            rangees.push_back(Former_Rangee(Genre::Drive, drive, "<DRV>"));
    }
    // By name, then extension, as the columns read: TRACK.LYO comes before TRACK-2.LYO.
    std::ranges::sort(rangees, {}, [](const Rangee& r) {
        const auto parties = pc::disk::split(r.nom);
        return std::tuple(r.genre, StrMaj(parties.name), StrMaj(parties.extension), r.nom);
    });
    return rangees;
}

void Ecrire_Repertoire(const std::string& repertoire, int colonneTitre, int colonne, int largeur) {
    const std::string ajuste = Longueur(repertoire) > largeur
                                   ? repertoire.substr(0, 3) + "...\\" + StrMax(repertoire, largeur - 7)
                                   : StrTab(repertoire, largeur);
    Ecrire_TexteCouleur("* Current Directory *", {1, colonneTitre}, TeintesRepertoire);
    Ecrire_TexteCouleur("> " + ajuste, {2, colonne}, TeintesRepertoire);
}

std::optional<Rangee> Choisir_Rangee(std::string_view extension, std::string_view repertoire,
                                     const std::vector<Rangee>& rangees) {
    if (rangees.empty())
        return std::nullopt;
    const auto fenetre = Ouvrir_Fenetre_Centree("LOAD FILE [*" + std::string(extension) + "]", {290, 225});
    Ecrire_Repertoire(pc::disk::full_path(repertoire), 7, 2, 29);
    TypeMenu items;
    for (const Rangee& rangee : rangees)
        items.push_back(rangee.texte);
    const auto choix = Menu_Deroulant({.colonne = 5, .ligne = 4, .nbreLignes = 10, .ecart = 2}, items);
    return choix ? std::optional(rangees[*choix]) : std::nullopt;
}

bool Nom_BienForme(std::string_view nom) {
    const auto contient = [](std::string_view texte, auto morceau) { return texte.find(morceau) != std::string::npos; };
    const auto [repertoire, base, extension] = pc::disk::split(nom);
    if (contient(base + extension, ' ') || (contient(repertoire, ' ') && !pc::disk::is_directory(repertoire)))
        return false;
    return !contient(nom, ':') ||
           std::ranges::any_of(Drives(), [&](const auto& drive) { return contient(nom, drive); });
}

} // namespace

void Initialiser_Cfg() {
    std::string& liste = Reglages.ListeDrives;
    if (!liste.empty())
        return;
    for (char lettre = 'C'; lettre <= 'Z'; ++lettre)
        if (const std::string drive{lettre, ':'}; pc::disk::is_directory(drive))
            liste += (liste.empty() ? "" : ",") + drive;
}

void Ecrire_RepertoireCourant(int colonneTitre, int colonne, int largeur) {
    Ecrire_Repertoire(pc::disk::current_directory(), colonneTitre, colonne, largeur);
}

Garde Ouvrir_FenetreFichier(std::string_view titre, int hauteur) {
    auto fenetre = Ouvrir_Fenetre_Centree(titre, {360, hauteur});
    Ecrire_RepertoireCourant(11, 6, 30);
    return fenetre;
}

std::optional<std::string> Choisir_Fichier(std::string_view extension) {
    while (const auto rangee = Choisir_Rangee(extension, {}, Lister(extension, {}))) {
        if (rangee->genre == Genre::Fichier)
            return rangee->nom;
        if (!pc::disk::change_directory(rangee->nom))
            Fenetre_Erreur("* Unable to have access to disk. Try again ! *");
    }
    return std::nullopt;
}

std::optional<std::string> Choisir_Fichier(std::string_view extension, std::string_view repertoire,
                                           std::string_view erreur) {
    const auto rangees = Lister(extension, repertoire);
    if (rangees.empty())
        Fenetre_Erreur(erreur);
    const auto rangee = Choisir_Rangee(extension, repertoire, rangees);
    return rangee ? std::optional(rangee->nom) : std::nullopt;
}

void Signaler_NomInvalide() {
    Fenetre_Erreur("* Invalid name of file *");
}

bool NomFichier_Valide(std::string_view nom, bool questionEcraser) {
    if (!Nom_BienForme(nom)) {
        Signaler_NomInvalide();
        return false;
    }
    return !questionEcraser || !pc::disk::is_file(nom) ||
           Test_OUINon(StrMax(nom, 30) + " is", "already on disk. Overwrite ?");
}

} // namespace Disque
