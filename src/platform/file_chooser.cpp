#include "platform/file_chooser.h"

#include "pc/disk.h"
#include "platform/boxes.h"
#include "platform/list_menu.h"
#include "platform/mouse.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

inline namespace Disque {
namespace {

constexpr Teintes TeintesRepertoire{Blanc, Violet};

/// The mark of a name that its row cannot show whole.
constexpr char Coupure = '~';
/// Characters of the name column, and of it with the extension's column after it.
constexpr int LargeurNom = 10;
constexpr int LargeurColonnes = 16;

/// The chooser's window, and under its buttons the lines on which the whole name of the chosen row is written.
constexpr Dimensions TailleChoix{290, 225};
constexpr Cellule PlaceNomEntier{18, 2};
constexpr int LargeurNomEntier = 32;
constexpr int LignesNomEntier = 1;

/// In the order of the list.
enum class Genre { Fichier, Parent, Repertoire, Drive };

struct Rangee {
    Genre genre;
    std::string nom; ///< whole, however little of it is shown
    std::string nature;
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

/// Whether a column of `largeur` characters shows all of a text: a blank at its end would pass for the padding.
bool Visible(std::string_view texte, int largeur) {
    return Longueur(texte) <= largeur && !texte.ends_with(' ');
}

/// Where a row shows its name: `partie` in a column of `largeur` characters, then `suite` as it stands.
struct ColonneNom {
    std::string partie;
    int largeur;
    std::string suite;

    /// As the row shows it, padding and all.
    std::string Montrer(std::string_view texte) const {
        return StrTab(StrTab(texte, largeur) + suite, LargeurColonnes);
    }
};

ColonneNom Colonne_Nom(const Rangee& rangee) {
    // A name without an extension, or with one longer than its column, runs on into that column.
    const auto parties = pc::disk::split(rangee.nom);
    if (rangee.genre == Genre::Parent || parties.extension.empty() ||
        !Visible(parties.extension, LargeurColonnes - LargeurNom))
        return {rangee.nom, LargeurColonnes, ""};
    return {parties.name, LargeurNom, parties.extension};
}

/// A text cut to `largeur` characters: as much of its beginning as fits, the mark, and `queue`.
std::string Couper(std::string_view texte, int largeur, std::string_view queue) {
    return std::string(texte.substr(0, largeur - 1 - Longueur(queue))) + Coupure + std::string(queue);
}

/// The ways of cutting a text that its column cannot show, as the row shows them, the best first: names that differ
/// tend to differ at their ends.
std::vector<std::string> Coupes(const ColonneNom& colonne) {
    const std::string_view texte = colonne.partie;
    if (Longueur(texte) < colonne.largeur)
        return {colonne.Montrer(std::string(texte) + Coupure)};
    std::vector<std::string> coupes;
    const int milieu = (colonne.largeur - 1) / 2;
    for (int ecart = 0; ecart < colonne.largeur; ++ecart)
        for (const int queue : {milieu - ecart, milieu + ecart + 1})
            if (queue >= 0 && queue <= colonne.largeur - 2)
                coupes.push_back(colonne.Montrer(Couper(texte, colonne.largeur, StrMax(texte, queue))));
    return coupes;
}

/// Gives every row its text. A row that cannot show its name whole shows it cut, and no two rows look alike: names
/// cut alike are cut elsewhere, or else numbered in the order of the list.
void Former_Textes(std::vector<Rangee>& rangees) {
    std::vector<ColonneNom> colonnes;
    std::vector<std::string> montrees(rangees.size());
    std::set<std::string> vues;
    std::map<std::string, std::vector<std::size_t>> coupeesAinsi;
    std::vector<std::vector<std::string>> coupes(rangees.size());
    for (std::size_t i = 0; i < rangees.size(); ++i) {
        const ColonneNom& colonne = colonnes.emplace_back(Colonne_Nom(rangees[i]));
        if (Visible(colonne.partie, colonne.largeur)) {
            montrees[i] = colonne.Montrer(colonne.partie);
            vues.insert(montrees[i]);
        } else {
            coupes[i] = Coupes(colonne);
            coupeesAinsi[coupes[i].front()].push_back(i);
        }
    }
    // A name cut unlike any other keeps its cut; the others keep clear of it.
    std::vector<std::vector<std::size_t>> groupes;
    for (auto& [coupe, groupe] : coupeesAinsi)
        groupes.push_back(std::move(groupe));
    std::ranges::stable_sort(groupes, {}, &std::vector<std::size_t>::size);

    for (const auto& groupe : groupes) {
        const auto place = [&](std::size_t k) {
            std::set<std::string> essai;
            for (const std::size_t i : groupe)
                if (k >= coupes[i].size() || vues.contains(coupes[i][k]) || !essai.insert(coupes[i][k]).second)
                    return false;
            for (const std::size_t i : groupe)
                montrees[i] = coupes[i][k];
            vues.merge(essai);
            return true;
        };
        bool placee = false;
        for (std::size_t k = 0; k < coupes[groupe.front()].size() && !placee; ++k)
            placee = place(k);
        if (placee)
            continue;
        int numero = 1;
        for (const std::size_t i : groupe) {
            const ColonneNom& colonne = colonnes[i];
            do
                montrees[i] = colonne.Montrer(Couper(colonne.partie, colonne.largeur, NumStr(numero++)));
            while (!vues.insert(montrees[i]).second);
        }
    }
    for (std::size_t i = 0; i < rangees.size(); ++i)
        rangees[i].texte = "# " + montrees[i] + " " + StrTab(rangees[i].nature, 7);
}

/// Without a directory: the current one, with the ways out of it.
std::vector<Rangee> Lister(std::string_view extension, std::string_view repertoire) {
    const FormeSouris forme(Souris_Forme_Sablier);
    std::vector<Rangee> rangees;
    for (const auto& entree : pc::disk::list(repertoire)) {
        if (!entree.is_directory && StrMaj(entree.name).ends_with(extension))
            rangees.push_back({Genre::Fichier, entree.name, Texte_Taille(entree.size)});
        else if (entree.is_directory && repertoire.empty())
            rangees.push_back({Genre::Repertoire, entree.name, "<DIR>"});
    }
    if (repertoire.empty()) {
        if (!pc::disk::current_directory().ends_with('\\'))
            rangees.push_back({Genre::Parent, "..", "<DIR>"});
        for (const std::string& drive : Drives())
            rangees.push_back({Genre::Drive, drive, "<DRV>"});
    }
    // By name, then extension, as the columns read: TRACK.LYO comes before TRACK-2.LYO.
    std::ranges::sort(rangees, {}, [](const Rangee& r) {
        const auto parties = pc::disk::split(r.nom);
        return std::tuple(r.genre, StrMaj(parties.name), StrMaj(parties.extension), r.nom);
    });
    Former_Textes(rangees);
    return rangees;
}

void Ecrire_Repertoire(const std::string& repertoire, int colonneTitre, int colonne, int largeur) {
    const std::string ajuste = Longueur(repertoire) > largeur
                                   ? repertoire.substr(0, 3) + "...\\" + StrMax(repertoire, largeur - 7)
                                   : StrTab(repertoire, largeur);
    Ecrire_TexteCouleur("* Current Directory *", {1, colonneTitre}, TeintesRepertoire);
    Ecrire_TexteCouleur("> " + ajuste, {2, colonne}, TeintesRepertoire);
}

/// A whole name in lines of `largeur` characters. `auxMots`: each broken after a blank, a dash or an underscore, where
/// that leaves it at least half full; else wherever it is full.
std::vector<std::string> Lignes_Nom(std::string_view nom, int largeur, bool auxMots) {
    std::vector<std::string> lignes;
    while (!nom.empty()) {
        auto longueur = std::min(nom.size(), static_cast<std::size_t>(largeur));
        if (const auto mot = nom.substr(0, longueur).find_last_of(" -_");
            auxMots && longueur < nom.size() && mot != std::string_view::npos && 2 * (mot + 1) >= longueur)
            longueur = mot + 1;
        lignes.emplace_back(nom.substr(0, longueur));
        nom.remove_prefix(longueur);
    }
    return lignes;
}

/// The chooser's window, and the lines under its buttons for the whole name of the chosen row: as many as the longest
/// name needs, for which the window grows taller and, when the screen is not tall enough, as wide as the screen. A
/// name of 255 bytes, each of them spelt %XX, fits on the smallest screen.
struct ZoneNomEntier {
    Dimensions fenetre = TailleChoix;
    int largeur = LargeurNomEntier;
    int lignes = LignesNomEntier;
    bool auxMots = true;
};

ZoneNomEntier Zone_NomEntier(const std::vector<Rangee>& rangees) {
    const Dimensions maximales = Dimensions_Maximales();
    const int largeurMax = std::max(TailleChoix.largeur, maximales.largeur);
    const int lignesMax = LignesNomEntier + (maximales.hauteur - TailleChoix.hauteur) / HauteurLigne;
    ZoneNomEntier zone;
    for (const auto& [largeurFenetre, auxMots] :
         {std::pair(TailleChoix.largeur, true), std::pair(largeurMax, true), std::pair(largeurMax, false)}) {
        zone.largeur = LargeurNomEntier + (largeurFenetre - TailleChoix.largeur) / LargeurCaractere;
        zone.auxMots = auxMots;
        int lignes = LignesNomEntier;
        for (const Rangee& rangee : rangees)
            lignes = std::max(lignes, static_cast<int>(Lignes_Nom(rangee.nom, zone.largeur, auxMots).size()));
        zone.lignes = std::min(lignes, lignesMax);
        zone.fenetre = {largeurFenetre, TailleChoix.hauteur + HauteurLigne * (zone.lignes - LignesNomEntier)};
        if (zone.lignes == lignes)
            break;
    }
    return zone;
}

void Ecrire_NomEntier(std::string_view nom, const ZoneNomEntier& zone) {
    auto lignes = Lignes_Nom(nom, zone.largeur, zone.auxMots);
    lignes.resize(zone.lignes);
    for (int i = 0; i < zone.lignes; ++i)
        Ecrire_TexteCouleur(StrTab(lignes[i], zone.largeur), {PlaceNomEntier.ligne + i, PlaceNomEntier.colonne},
                            TeintesRepertoire);
}

std::optional<Rangee> Choisir_Rangee(std::string_view extension, std::string_view repertoire,
                                     const std::vector<Rangee>& rangees) {
    if (rangees.empty())
        return std::nullopt;
    const ZoneNomEntier zone = Zone_NomEntier(rangees);
    const auto fenetre = Ouvrir_Fenetre_Centree("LOAD FILE [*" + std::string(extension) + "]", zone.fenetre);
    Ecrire_Repertoire(pc::disk::full_path(repertoire), 7, 2, 29);
    TypeMenu items;
    for (const Rangee& rangee : rangees)
        items.push_back(rangee.texte);
    const auto choix = Menu_Deroulant({.colonne = 5,
                                       .ligne = 4,
                                       .nbreLignes = 10,
                                       .ecart = 2,
                                       .montrerChoix = [&](std::size_t i) { Ecrire_NomEntier(rangees[i].nom, zone); }},
                                      items);
    return choix ? std::optional(rangees[*choix]) : std::nullopt;
}

bool Nom_BienForme(std::string_view nom, bool propose) {
    const auto contient = [](std::string_view texte, auto morceau) { return texte.find(morceau) != std::string::npos; };
    const auto [repertoire, base, extension] = pc::disk::split(nom);
    const std::string fichier = base + extension;
    // A name that begins with a dot, or is dots alone, would make a hidden file, which the chooser does not list.
    if (contient(fichier, ' ') || pc::disk::holds_control(fichier) || fichier.starts_with('.') ||
        (contient(repertoire, ' ') && !pc::disk::is_directory(repertoire)))
        return false;
    // The drive in any case, as on the PC, where a name is upper-cased before it is judged.
    const std::string majuscules = StrMaj(nom);
    const std::vector<std::string> drives = Drives();
    const auto sur = [&](std::string_view drive) { return contient(majuscules, drive); };
    // A name from the machine's root is on its drive, and may be written only where that drive may.
    const bool racine = !nom.starts_with('/') || std::ranges::count(drives, pc::disk::root_drive) > 0;
    return propose || (racine && (!contient(nom, ':') || std::ranges::any_of(drives, sur)));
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

int Longueur_Nom(std::string_view propose) {
    return std::max(Longueur(propose), Longueur(pc::disk::split(propose).directory) + MaxChaine);
}

std::string Avec_Extension(std::string_view nom, std::string_view extension) {
    const auto parties = pc::disk::split(nom);
    return parties.directory + parties.name +
           (StrMaj(parties.extension) == extension ? parties.extension : std::string(extension));
}

std::string Nom_Ecriture(std::string_view nom) {
    const std::string complet = pc::disk::full_path(nom, pc::disk::Entry::file);
    if (pc::disk::is_file(complet))
        return complet;
    const auto parties = pc::disk::split(complet);
    return parties.directory + StrMaj(parties.name + parties.extension);
}

bool NomFichier_Valide(std::string_view nom, std::string_view propose) {
    if (!Nom_BienForme(nom, !propose.empty() && nom == propose)) {
        Fenetre_Erreur("* Invalid name of file *");
        return false;
    }
    return true;
}

bool Ecrasement_Accepte(std::string_view fichier) {
    return !pc::disk::is_file(fichier) || Test_OUINon(StrMax(fichier, 30) + " is", "already on disk. Overwrite ?");
}

} // namespace Disque
