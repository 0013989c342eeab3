#include "platform/icons.h"

#include "pc/disk.h"
#include "platform/errors.h"
#include "platform/mouse.h"
#include "platform/text.h"
#include "platform/windows.h"

#include <algorithm>
#include <map>
#include <ranges>

inline namespace Icones {
namespace {

constexpr int CadreIcone = 3;
constexpr int HauteurIcone = 16;
/// From a button's first pixel to its last, less the size of what it shows.
constexpr int Bordure = 2 * CadreIcone + 1;
constexpr char CaraSouligne = '~';
constexpr std::size_t MaxNomIcone = 20;

std::map<std::string, TypeDessin, std::less<>> Dessins;

std::string Libelle(std::string nom) {
    std::erase(nom, CaraSouligne);
    return nom;
}

} // namespace

void Analyser_Icones(std::string_view fichier) {
    const auto prendre = [&](std::size_t taille) {
        const std::string_view octets = fichier.substr(0, taille);
        fichier.remove_prefix(octets.size());
        return octets;
    };
    const auto octet = [&] { return fichier.empty() ? 0 : static_cast<std::uint8_t>(prendre(1).front()); };

    Dessins.clear();
    while (const int longueurNom = octet()) {
        const std::string nom(prendre(longueurNom).substr(0, MaxNomIcone));
        const int largeur = octet();
        const int hauteur = octet();
        const TypeDessin blanc{largeur, hauteur, std::vector(static_cast<std::size_t>(largeur) * hauteur, Blanc)};
        Dessins[nom] = graphics::from_saved_form(prendre(graphics::saved_size(largeur, hauteur)), largeur, hauteur)
                           .value_or(blanc);
    }
}

void Chargement_Icones(std::string_view nom) {
    const auto fichier = pc::disk::read_file(nom, TailleMaxGPH);
    if (!fichier)
        Fin_Programme("GRAPHICS ICONS FILE '" + StrMaj(nom) + "' NOT FOUND");
    Analyser_Icones(*fichier);
}

const TypeDessin* Dessin_Icone(std::string_view nom) {
    const auto trouve = Dessins.find(nom);
    return trouve == Dessins.end() ? nullptr : &trouve->second;
}

void TypeListeIcones::Definir_Icone(std::string_view nom, std::string_view dessin, Pixel coin, Teintes teintes) {
    TypeIcone icone{.teintes = teintes, .nom = std::string(nom), .dessin = Dessin_Icone(dessin)};
    const int largeur = icone.dessin ? icone.dessin->width : LargeurCaractere * Longueur(Libelle(icone.nom)) + 7;
    const int hauteur = icone.dessin ? icone.dessin->height : HauteurIcone;
    icone.cadre = Rect{0, 0, largeur + Bordure, hauteur + Bordure}.moved(coin);
    icones_.push_back(std::move(icone));
}

Pixel TypeListeIcones::Suite() const {
    return {icones_.back().cadre.right + 2, icones_.back().cadre.top};
}

void TypeListeIcones::Completer(int droite) {
    const auto [x, y] = Suite();
    if (droite - x >= Bordure)
        icones_.push_back({{x, y, droite, y + HauteurIcone + Bordure}, {Blanc, Blanc}});
}

void TypeListeIcones::Activer_Icone(std::string_view nom, bool actif) {
    const auto icone = std::ranges::find(icones_, nom, &TypeIcone::nom);
    if (icone != icones_.end() && std::exchange(icone->actif, actif) != actif)
        icone->Tracer_Icone();
}

void TypeListeIcones::Dessiner_Liste_Icones() const {
    for (const TypeIcone& icone : icones_)
        icone.Tracer_Icone();
}

std::string_view TypeListeIcones::Icone_Clicke() const {
    const auto icone = std::find_if(icones_.rbegin(), icones_.rend(),
                                    [](const TypeIcone& i) { return Domaine_Clicke(i.cadre.inset(CadreIcone)); });
    return icone != icones_.rend() && icone->actif ? icone->nom : std::string_view();
}

void TypeListeIcones::TypeIcone::Tracer_Icone() const {
    const auto [x1, y1, x2, y2] = cadre;
    const Rect face = cadre.inset(CadreIcone);
    const Pixel eclaire[] = {{x1, y1}, {x2, y1}, {face.right, face.top}, face.top_left(), {face.left, face.bottom},
                             {x1, y2}};
    Ecran.bar(cadre, GrisSombre);
    Ecran.fill_polygon(eclaire, GrisClair);
    Ecran.bar(face, dessin ? teintes.encre : teintes.fond);

    const Rect contenu = face.inset(1);
    if (dessin)
        Ecran.put(contenu.top_left(), *dessin);
    else
        Ecrire_LibelleIcone();
    if (actif)
        return;
    for (int y = contenu.top; y <= contenu.bottom; ++y) {
        const std::uint16_t voile = (y - contenu.top) % 2 == 0 ? 0xAAAA : 0x5555;
        Ecran.line({contenu.left, y}, {contenu.right, y}, {teintes.fond, voile});
    }
}

void TypeListeIcones::TypeIcone::Ecrire_LibelleIcone() const {
    const Pixel centre = cadre.centre() + Pixel{0, 1};
    Ecran.text(centre, Libelle(nom), teintes.encre, Anchor::centre);
    if (const std::size_t rang = nom.find(CaraSouligne); rang != std::string::npos) {
        const int x = cadre.left + LargeurCaractere * static_cast<int>(rang + 1);
        Ecran.line({x - 1, centre.y + 5}, {x + 7, centre.y + 5}, {teintes.encre});
    }
}

} // namespace Icones
