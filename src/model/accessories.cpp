/*
 * Holds the accessories of the plan and draws, moves, finds, counts and deletes them. Each has a
 * shape that is a circle, four corners or nothing, and nearly every operation begins by choosing
 * on that shape. Moving and turning share one visitor that is handed a function from point to
 * point. The list owns the objects and other modules are given their addresses, so insertion
 * registers the stored copy and deletion withdraws it before freeing it.
 */
#include "model/accessories.h"

#include "model/electros.h"
#include "model/picking.h"
#include "model/selection.h"
#include "model/track_drawing.h"
#include "platform/view.h"

#include <algorithm>

inline namespace Accessoires {
namespace {

constexpr int DivRayonSignal = 5;

// Rewrites the points in place. The corners keep their order, which the lamps of a signal depend
// on, and a circle keeps its radius, so `image` must be a movement that preserves lengths.
void Deplacer_Points(TypeAccessoire& accessoire, auto image) {
    std::visit(Selon{[&](Cercle& cercle) { cercle.Centre = image(cercle.Centre); },
                     [&](Quadrilatere& coins) { std::ranges::transform(coins, coins.begin(), image); },
                     [](std::monostate) {}},
               accessoire.Forme);
}

void Tracer_Cercle(const Cercle& cercle, Couleur couleur) {
    Ecran_Travail();
    // A circle whose radius comes to 0 pixels at the present zoom is left out.
    if (const int rayon = LScrn(cercle.Rayon); rayon > 0)
        Ecran.circle(Scrn2(cercle.Centre), rayon, couleur);
}

void Tracer_Lampe(const Cercle& lampe, Couleur couleur) {
    Ecran_Travail();
    Ecran.fill_ellipse(Scrn2(lampe.Centre), LScrn(lampe.Rayon), LScrn(lampe.Rayon), couleur);
}

} // namespace

std::array<Cercle, 2> Lampes_Signal(const Quadrilatere& coins) {
    // The lamps lie on the axis of the signal, at one and three quarters of its length. With
    // corners (0,0), (40,0), (40,10), (0,10), the foot is (0,5) and the quarter (10,0), so the
    // lamps are at (10,5) and (30,5) with radius 10 / 5 = 2.
    const Point pied = Milieu(coins[0], coins[3]);
    const Point quart = (coins[1] - coins[0]) / 4;
    const double rayon = Distance(coins[0], coins[3]) / DivRayonSignal;
    return {{{pied + quart, rayon}, {pied + 3 * quart, rayon}}};
}

Boite Rectangle_Accessoire(const TypeAccessoire& accessoire) {
    return std::visit(Selon{[](const Cercle& cercle) {
                                const Point diagonale{cercle.Rayon, cercle.Rayon};
                                return Boite{cercle.Centre - diagonale, cercle.Centre + diagonale};
                            },
                            [](const Quadrilatere& coins) { return Boite_Englobante(coins); },
                            [](std::monostate) { return Boite(); }},
                      accessoire.Forme);
}

void Translater_Accessoire(TypeAccessoire& accessoire, Point vecteur) {
    Deplacer_Points(accessoire, [&](Point p) { return p + vecteur; });
}

void Tourner_Accessoire(TypeAccessoire& accessoire, Point centre, double angle) {
    Deplacer_Points(accessoire, [&](Point p) { return Rotation(centre, angle, p); });
}

void Tracer_Accessoire(const TypeAccessoire& accessoire, Couleur couleur, ModeBit mode) {
    // A named object, so that the mode holds until the function returns, by whichever path.
    const EtatGraphique etat(mode);
    if (const auto* cercle = std::get_if<Cercle>(&accessoire.Forme))
        return Tracer_Cercle(*cercle, couleur);
    const auto* quadrilatere = std::get_if<Quadrilatere>(&accessoire.Forme);
    if (!quadrilatere)
        return;
    const Quadrilatere& coins = *quadrilatere;
    Tracer_Polygone(coins, {couleur});
    if (accessoire.Est_Signal() && mode == ModeBit::Copie) {
        const auto lampes = Lampes_Signal(coins);
        // Drawing in the background colour is how an accessory is erased. The lamps must then take
        // that colour too, or they would stay on the plan in their own.
        Tracer_Lampe(lampes[0], couleur == Fond ? Fond : accessoire.Couleur1);
        Tracer_Lampe(lampes[1], couleur == Fond ? Fond : accessoire.Couleur2);
    }
}

TypeAccessoire& Inserer(const TypeAccessoire& accessoire) {
    TypeAccessoire& insere = ListeAccessoires.Inserer(accessoire);
    // The electro is given the object in the list, whose address lasts, and not the caller's
    // parameter.
    Inserer_AccessoireElectro(insere);
    return insere;
}

TypeAccessoire* Chercher(Point p) {
    Meilleur<TypeAccessoire*> meilleur;
    for (TypeAccessoire& accessoire : ListeAccessoires)
        meilleur.Proposer(&accessoire, Rectangle_Accessoire(accessoire), p);
    return meilleur.Choix().value_or(nullptr);
}

void Supprimer_Accessoire(TypeAccessoire& accessoire) {
    // Both calls take the object's address, so they come before the list destroys it.
    Supprimer_Selection(&accessoire);
    Supprimer_Electro(&accessoire);
    ListeAccessoires.Supprimer(accessoire);
}

void Detruire_Accessoires() {
    // Deletes one at a time instead of clearing the list, so that the selection and the electros
    // are told of each object.
    while (!Accessoires_Vide())
        Supprimer_Accessoire(ListeAccessoires.front());
}

int Nombre_Signaux() {
    return static_cast<int>(std::ranges::count_if(ListeAccessoires, &TypeAccessoire::Est_Signal));
}

// Counts runs of neighbouring turntable circles that share a centre. Centres A, A, A, B, B, B give
// 2, while A, A, B gives nothing because the first run has only two. Two turntables on one centre,
// side by side in the list, make a run of six and also give nothing.
std::optional<int> Nombre_Plaques() {
    const auto plaque = [](const TypeAccessoire& a) { return a.Statut == StatutAccessoire::PlaqueTournante; };
    const auto centre = [](const TypeAccessoire& a) { return std::get<Cercle>(a.Forme).Centre; };
    const auto fin = ListeAccessoires.end();
    int nombre = 0;
    for (auto premier = std::ranges::find_if(ListeAccessoires, plaque); premier != fin; ++nombre) {
        const auto apres = std::find_if(std::next(premier), fin, [&](const TypeAccessoire& a) {
            // The kind is tested first because `centre` throws on a shape that is not a circle.
            return !plaque(a) || !Confondus(centre(a), centre(*premier));
        });
        if (std::distance(premier, apres) != 3)
            return std::nullopt;
        premier = std::find_if(apres, fin, plaque);
    }
    return nombre;
}

} // namespace Accessoires
