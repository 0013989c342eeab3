#include "platform/help_viewer.h"

#include "pc/disk.h"
#include "platform/boxes.h"
#include "platform/help_file.h"
#include "platform/input.h"
#include "platform/program_files.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/windows.h"

#include <algorithm>

inline namespace HyperTxt {
namespace {

constexpr int LigneBoutons = 19;

struct TypeZone {
    std::string nom;
    Rect cadre;
    bool bouton = false; ///< which a key can press too
};

Rect Cadre_Morceau(std::string_view texte, Cellule cellule) {
    return Rect{0, 0, LargeurCaractere * Longueur(texte) + 2, 11}.moved(cellule.Coin());
}

void Ecrire_Morceau(std::string_view texte, Cellule cellule, Couleur couleur) {
    Ecran.text(cellule.Coin() + Pixel{2, 2}, texte, couleur);
}

/// Returns the zones of its links.
std::vector<TypeZone> Afficher_Page(const PageHyperTexte& page) {
    Effacer_Fenetre_Courante();
    std::vector<TypeZone> zones;
    for (Cellule cellule; const LigneHyperTexte& ligne : page) {
        cellule = {cellule.ligne + 1, 1};
        for (const auto& [texte, sujet] : ligne) {
            Ecrire_Morceau(texte, cellule, sujet ? Reglages.CouleurTexteLien : Reglages.CouleurTexte);
            if (sujet)
                zones.push_back({*sujet, Cadre_Morceau(texte, cellule)});
            cellule.colonne += Longueur(texte);
        }
    }
    return zones;
}

TypeZone Afficher_Bouton(const std::string& nom, int colonne) {
    const Cellule cellule{LigneBoutons, colonne};
    Ecran.bar(Cadre_Morceau(nom, cellule), Reglages.CouleurTexte);
    Ecrire_Morceau(nom, cellule, Reglages.CouleurFenetre);
    return {nom, Cadre_Morceau(nom, cellule), true};
}

std::string_view Bouton_DeTouche(Touche touche) {
    switch (touche) {
    case _Escape:
    case 'Q': return "QUIT";
    case 'I': return "INDEX";
    case _Droite:
    case _Bas:
    case 'N': return "NEXT";
    case _Gauche:
    case _Haut:
    case 'P': return "PREVIOUS";
    default: return {};
    }
}

std::string Choisir_Zone(const std::vector<TypeZone>& zones) {
    for (;;) {
        const auto touche = Attendre_Touche_Ou_Clic();
        if (!touche && Click_Exterieur())
            return "QUIT";
        const auto zone = std::find_if(zones.rbegin(), zones.rend(), [&](const TypeZone& z) {
            return touche ? z.bouton && z.nom == Bouton_DeTouche(*touche) : Domaine_Clicke(z.cadre);
        });
        if (zone != zones.rend())
            return zone->nom;
    }
}

/// Returns the next topic, or "QUIT".
std::string Afficher_Sujet(std::string_view sujet, const std::vector<PageHyperTexte>& pages) {
    for (std::size_t page = 0;;) {
        const bool precedente = page > 0;
        const bool suivante = page + 1 < pages.size();
        auto zones = Afficher_Page(pages[page]);
        if (precedente)
            zones.push_back(Afficher_Bouton("PREVIOUS", 28));
        if (suivante)
            zones.push_back(Afficher_Bouton("NEXT", 18));
        if (sujet != "INDEX")
            zones.push_back(Afficher_Bouton("INDEX", 7));
        zones.push_back(Afficher_Bouton("QUIT", 41));

        std::string choix = Choisir_Zone(zones);
        if (choix == "NEXT" && suivante)
            ++page;
        else if (choix == "PREVIOUS" && precedente)
            --page;
        else
            return choix;
    }
}

} // namespace

void Aide_HyperTexte(std::string sujet) {
    const std::string fichier = pc::disk::read_file(Fichier_Programme(FichierHLP), TailleMaxHLP).value_or("");
    if (!Entete_Valide(fichier))
        return Fenetre_Erreur("* Can't find Help File *");

    const auto fenetre =
        Ouvrir_Fenetre_Centree("H E L P", {428, 242}, {Reglages.CouleurFenetre, Reglages.CouleurTexte});
    const SourisMontree souris;
    Vider_Entrees();
    while (sujet != "QUIT") {
        const auto pages = Chercher_Sujet(fichier, sujet);
        if (!pages) {
            Effacer_Fenetre_Courante();
            return Fenetre_Erreur("* Error(s) while reading Help File *");
        }
        sujet = Afficher_Sujet(sujet, *pages);
    }
}

} // namespace HyperTxt
