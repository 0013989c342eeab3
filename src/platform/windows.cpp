#include "platform/windows.h"

#include "pc/machine.h"
#include "platform/plane.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <vector>

inline namespace GraphBis {
namespace {

constexpr int LargeurCadre = 2;
constexpr int DecalageOmbre = 10;
constexpr int Cartouche = 22;
constexpr graphics::FillPattern Damier{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

struct TypeFenetre {
    Rect cadre;
    Teintes teintes;
    graphics::Image dessous;
};

std::vector<TypeFenetre> Fenetres;

void Tracer_Corps(Rect cadre, Teintes teintes) {
    const auto [l, t, r, b] = cadre;
    Ecran.bar(cadre, teintes.encre);
    Ecran.bar(cadre.inset(LargeurCadre + 1), teintes.fond);
    Ecran.bar({l + DecalageOmbre, b + 1, r + DecalageOmbre, b + DecalageOmbre}, teintes.encre, Damier);
    Ecran.bar({r + 1, t + DecalageOmbre, r + DecalageOmbre, b}, teintes.encre, Damier);
}

/// An opening is seen in this many frames at most, about a sixth of a second, however many steps it has.
constexpr int ImagesOuverture = 10;

/// Step `i` of `n`: the window grows from its corner on odd steps and from its centre on even ones.
Rect Etape_Ouverture(Rect cadre, int i, int n) {
    const auto [x1, y1, x2, y2] = cadre;
    const auto part = [&](int longueur) { return Arrondi(1.0 * i / n * longueur); };
    if (i % 2 == 1)
        return {x1, y1, x1 + std::max(3, part(x2 - x1)), y1 + std::max(3, part(y2 - y1))};
    const Pixel m{Arrondi((x1 + x2) / 2.0), Arrondi((y1 + y2) / 2.0)};
    return {m.x - part(m.x - x1), m.y - part(m.y - y1), m.x + part(x2 - m.x), m.y + part(y2 - m.y)};
}

/// The steps go out a frame at a time, several to a frame when there are more steps than frames. A step covers every
/// earlier step of its kind, so a frame needs only the last of each kind that it holds to show what drawing them all
/// would; and the last step, the window itself, covers them all. It goes out with what the caller writes in it.
void Animer_Ouverture(Rect cadre, Teintes teintes) {
    const int n = Reglages.TempsApparition;
    const int images = std::min(n, ImagesOuverture);
    for (int image = 1; image < images; ++image) {
        const int derniere = image * n / images;
        for (int i = std::max(derniere - 1, (image - 1) * n / images + 1); i <= derniere; ++i)
            Tracer_Corps(Etape_Ouverture(cadre, i, n), teintes);
        pc::wait_until_shown();
    }
    Tracer_Corps(cadre, teintes);
}

void Tracer_Titre(std::string_view titre, Rect cadre, Teintes teintes) {
    const auto [x1, y1, x2, y2] = cadre;
    const int xc = cadre.centre().x;
    const int demiLargeur = std::min(4 * Longueur(titre) + 16, xc - x1 - LargeurCadre - 1);
    Ecran.bar({x1 + 6, y1 + 6, x2 - 6, y1 + 16}, teintes.encre);
    Ecran.bar({x1 + 2, y1 + Cartouche - 2, x2 - 2, y1 + Cartouche}, teintes.encre);
    Ecran.bar({xc - demiLargeur, y1 + 6, xc + demiLargeur, y1 + 16}, teintes.fond);
    Ecran.text({xc, y1 + 12}, titre, teintes.encre, Anchor::centre);
}

void Fermer_Fenetre_Courante() {
    Ecran_Total();
    Ecran.put(Fenetres.back().cadre.top_left(), Fenetres.back().dessous);
    Fenetres.pop_back();
    Ecran_Fenetre_Courante();
}

/// Where a centred window has its middle: the shadow is part of what is centred.
Pixel Centre_Fenetres() {
    return {MaxScrnX / 2 - DecalageOmbre / 2, MaxScrnY / 2 - DecalageOmbre / 2};
}

Couleur Encre_Courante() {
    return Fenetres.empty() ? Reglages.CouleurCadre : Fenetres.back().teintes.encre;
}

} // namespace

Garde Ouvrir_Fenetre(std::string_view titre, Rect cadre, Teintes teintes) {
    cadre = {std::max(cadre.left, 0), std::max(cadre.top, 0), std::min(cadre.right, MaxScrnX - DecalageOmbre),
             std::min(cadre.bottom, MaxScrnY - DecalageOmbre)};
    Ecran_Total();
    auto dessous = Ecran.save({cadre.left, cadre.top, cadre.right + DecalageOmbre, cadre.bottom + DecalageOmbre});
    Animer_Ouverture(cadre, teintes);
    Tracer_Titre(titre, cadre, teintes);
    // A key or a click that came while it opened is for the window, and is taken once the window is seen, filled.
    pc::hold_input_until_shown();
    Fenetres.push_back({cadre, teintes, std::move(dessous)});
    Ecran_Fenetre_Courante();
    return Garde(Fermer_Fenetre_Courante);
}

Garde Ouvrir_Fenetre_Centree(std::string_view titre, Dimensions dimensions, Teintes teintes) {
    const auto [x, y] = Centre_Fenetres();
    const int dx = dimensions.largeur / 2;
    const int dy = dimensions.hauteur / 2;
    return Ouvrir_Fenetre(titre, {x - dx, y - dy, x + dx, y + dy}, teintes);
}

Dimensions Dimensions_Maximales() {
    const auto [x, y] = Centre_Fenetres();
    const auto etendue = [](int centre, int max) { return 2 * std::min(centre, max - DecalageOmbre - centre) + 1; };
    return {etendue(x, MaxScrnX), etendue(y, MaxScrnY)};
}

void Effacer_Fenetre_Courante() {
    Ecran_Fenetre_Courante();
    Ecran.bar({0, 0, MaxScrnX, MaxScrnY}, Fenetres.back().teintes.fond);
}

void Ecran_Fenetre_Courante() {
    if (Fenetres.empty())
        return Ecran_Total();
    Rect client = Fenetres.back().cadre.inset(LargeurCadre + 1);
    client.top = Fenetres.back().cadre.top + Cartouche + 1;
    Ecran.set_viewport(client);
}

void Ecrire_Texte(std::string_view texte, Cellule cellule) {
    Ecran.text(cellule.Coin(), texte, Encre_Courante());
}

void Ecrire_TexteCentre(std::string_view texte, int ligne) {
    const Rect cadre = Fenetres.empty() ? Ecran.bounds() : Fenetres.back().cadre;
    Ecran.text({(cadre.right - cadre.left) / 2, HauteurLigne * ligne}, texte, Encre_Courante(), Anchor::top_centre);
}

void Ecrire_TexteSouligne(std::string_view texte, Cellule cellule) {
    Ecrire_Texte(texte, cellule);
    Ecrire_Texte(StrChr('-', Longueur(texte)), {cellule.ligne + 1, cellule.colonne});
}

void Ecrire_TexteCouleur(std::string_view texte, Cellule cellule, Teintes teintes, int marge) {
    const auto [x, y] = cellule.Coin();
    Ecran.bar(Rect{x, y, x + LargeurCaractere * Longueur(texte) - 2, y + 7}.inset(-marge), teintes.fond);
    Ecran.text({x, y}, texte, teintes.encre);
}

} // namespace GraphBis
