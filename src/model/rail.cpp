/*
 * Computes the geometry of a piece of track: how many elements its class has, how an element is
 * laid or reversed, and how a whole rail is measured, shifted and turned. Both movements go
 * through `Deplacer_Points`, which maps points and leaves headings alone, so the rotation corrects
 * those itself. Headings and sweeps are in degrees, whereas `Tourner_Rail` takes radians.
 */
#include "model/rail.h"

inline namespace Rails {
namespace {

void Deplacer_Points(TypeRail& rail, auto image) {
    rail.Centre = image(rail.Centre);
    for (TypeElement& element : rail.Element) {
        element.Debut = image(element.Debut);
        element.Fin = image(element.Fin);
        if (element.Courbe)
            element.Courbe->Centre = image(element.Courbe->Centre);
    }
}

} // namespace

// The enum value does not give the count: Jonction is 44 but stores 2 elements, because its curved
// routes are not elements.
std::size_t Nombre_Elements(TypeClasse classe) {
    using enum TypeClasse;
    switch (classe) {
    case Droit:
    case Courbe:
    case RailCourbeSpeciale:
    case RailDroitSpecial: return 1;
    case CourbeSpeciale:
    case AiguilSimple:
    case Croisement:
    case Jonction: return 2;
    case AiguilCourbe1:
    case AiguilTriple: return 3;
    case AiguilCourbe2:
    case AiguilTripleAsym: return 4;
    }
    return 0;
}

bool Est_Aiguillage(TypeClasse classe) {
    return Nombre_Elements(classe) > 1 && classe != TypeClasse::CourbeSpeciale;
}

TypeElement Donner_Element(Extremite depart, double longueurRayon, double angle) {
    const auto [debut, direction] = depart;
    const Point cap = Unitaire(DegRad(direction));
    if (angle == 0)
        return {debut, debut + longueurRayon * cap, direction};
    // From (0, 0) with heading 0, a radius of 100 and a sweep of 90 put the centre at (0, 100) and
    // the end at (100, 100).
    const Point centre = debut + Signe(angle) * longueurRayon * Normale(cap);
    return {debut, Rotation(centre, DegRad(angle), debut), direction, TypeCourbe{angle, longueurRayon, centre}};
}

TypeElement Inverser_Element(const TypeElement& element) {
    // An arc with heading 0 and sweep 90 ends heading 90, so its reverse starts at 270 with sweep
    // -90.
    TypeElement inverse{element.Fin, element.Debut, element.Direction + 180 + element.Angle(), element.Courbe};
    if (inverse.Courbe)
        inverse.Courbe->Angle = -inverse.Courbe->Angle;
    return inverse;
}

Boite Rectangle_Rail(const TypeRail& rail) {
    Boite boite;
    for (const TypeElement& element : rail.Element) {
        boite.Inclure(element.Debut);
        boite.Inclure(element.Fin);
    }
    return boite;
}

double Longueur_Rail(const TypeRail& rail) {
    double somme = 0;
    for (const TypeElement& e : rail.Element)
        somme += e.Courbe ? std::abs(e.Courbe->Angle * Pi / 180 * e.Courbe->Rayon) : Distance(e.Debut, e.Fin);
    // Two straights of 200 with these ends 190 apart give 600 + 190 = 790: 400 for the straights,
    // and for each curved route 195, the mean of 200 and 190.
    if (rail.Classe == TypeClasse::Jonction)
        return 1.5 * somme + Distance(rail.Element[0].Debut, rail.Element[1].Fin);
    return somme;
}

void Translater_Rail(TypeRail& rail, Point vecteur) {
    Deplacer_Points(rail, [&](Point p) { return p + vecteur; });
}

void Tourner_Rail(TypeRail& rail, Point centre, double angle) {
    Deplacer_Points(rail, [&, tour = Unitaire(angle)](Point p) { return centre + Produit(p - centre, tour); });
    for (TypeElement& element : rail.Element)
        element.Direction = NormDeg(element.Direction + RadDeg(angle));
}

} // namespace Rails
