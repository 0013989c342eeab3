/*
 * Lays the elements of a catalogue piece from a starting end, and lays them again so that another
 * end of the piece sits at that start. The tables of branches and initial routes drive both: a
 * piece is built branch by branch from its common start, and a variant runs one branch backwards
 * to find where that common start has gone. Each variant is derived from the rail as first built,
 * whose elements still run outwards, and not from another variant. The pick point and the active
 * route are set again after the elements.
 */
#include "model/rail_building.h"

#include <algorithm>

inline namespace Traceur {
namespace {

using enum TypeClasse;

/// Element numbers, from 1, of a way through a piece.
using Branche = Suite<int, 2>;

/// The ways from the common start to each far end.
Suite<Branche, 3> Branches(TypeClasse classe) {
    // `Construire_Rail` appends elements in this order and reads them back by number, so the
    // numbers must ascend from 1 without a gap.
    switch (classe) {
    case CourbeSpeciale: return {{1, 2}};
    case AiguilSimple: return {{1}, {2}};
    case AiguilCourbe1: return {{1, 2}, {3}};
    case AiguilTriple: return {{1}, {2}, {3}};
    case AiguilCourbe2: return {{1, 2}, {3, 4}};
    case AiguilTripleAsym: return {{1}, {2}, {3, 4}};
    default: return {{1}};
    }
}

/// The route of a piece as first built, then after it was put in by the far end of each branch.
Suite<std::uint8_t, 4> Routes_Initiales(TypeClasse classe) {
    // For AiguilTripleAsym the unit tells which of elements 3 and 4 is travelled last: 4 as built,
    // 3 once the piece is entered by a far end.
    switch (classe) {
    case CourbeSpeciale: return {12, 21};
    case AiguilCourbe1: return {12, 21, 31};
    case AiguilCourbe2: return {12, 21, 43};
    case AiguilTripleAsym: return {14, 13, 23, 33};
    case Croisement:
    case Jonction: return {1, 2};
    default: return {1, 1, 1, 1};
    }
}

Point Milieu_Element(const TypeElement& element) {
    return Milieu(element.Debut, element.Fin);
}

void Recentrer(TypeRail& rail) {
    Point somme;
    for (const TypeElement& element : rail.Element)
        somme = somme + Milieu_Element(element);
    // The mean of the chord middles, which needs at least one element. In a crossing it is the
    // point where the straights meet.
    rail.Centre = somme / static_cast<double>(rail.Element.size());
}

/// A straight through the middle of another.
TypeElement Element_Croise(const TypeElement& premier, double longueur, double angle) {
    const double direction = premier.Direction + angle;
    const Point debut = Milieu_Element(premier) - longueur / 2 * Unitaire(DegRad(direction));
    return Donner_Element({debut, direction}, longueur, 0);
}

/// Lays an element again from another start; an `orientation` of -1 mirrors it. Returns its end.
Extremite Modifier_Element(TypeElement& element, Extremite depart, int orientation) {
    element = Donner_Element(depart, element.LongueurRayon(), orientation * element.Angle());
    return element.Sortie();
}

/// Afterwards every branch runs towards the common point.
void Entrer_Par_Branche(TypeRail& rail, Extremite depart, const Branche& entree) {
    // The entry branch is laid from its last element to its first, so {1, 2} becomes 2, then 1.
    // Sweeps are negated because an arc run backwards turns the other way.
    Extremite commun = depart;
    for (std::size_t i = entree.size(); i-- > 0;)
        commun = Modifier_Element(rail.Element[entree[i] - 1], commun, -1);
    // The last exit points out of the piece at the common point; half a turn gives the heading in
    // which the other branches leave it.
    commun.Direction += 180;

    for (const Branche& branche : Branches(rail.Classe)) {
        if (branche[0] == entree[0])
            continue;
        Extremite suite = commun;
        for (const int numero : branche) {
            TypeElement& element = rail.Element[numero - 1];
            suite = Modifier_Element(element, suite, 1);
            // Reversed only after its exit was taken, because the next element goes on from the
            // outward end.
            element = Inverser_Element(element);
        }
    }
}

} // namespace

TypeRail Construire_Rail(const TypeDonnee& donnee, Extremite depart, int orientation) {
    TypeRail rail{.Reference = donnee.Reference,
                  .NumEltActif = Routes_Initiales(donnee.Classe)[0],
                  .Statut = donnee.Statut,
                  .Classe = donnee.Classe};
    if (Est_Croise(rail.Classe)) {
        rail.Element.push_back(Donner_Element(depart, donnee.Element[0].LongueurRayon, 0));
        // In a crossing, the angle of the first catalogue element is the one between the two
        // straights.
        rail.Element.push_back(
            Element_Croise(rail.Element[0], donnee.Element[1].LongueurRayon, donnee.Element[0].Angle));
    } else {
        const int sens = rail.Classe == Courbe || rail.Classe == RailCourbeSpeciale ? orientation : 1;
        for (const Branche& branche : Branches(rail.Classe)) {
            Extremite suite = depart;
            for (const int numero : branche) {
                const auto [longueurRayon, angle] = donnee.Element[numero - 1];
                rail.Element.push_back(Donner_Element(suite, longueurRayon, sens * angle));
                suite = rail.Element[numero - 1].Sortie();
            }
        }
    }
    Recentrer(rail);
    return rail;
}

int Nombre_Variantes(TypeClasse classe) {
    // A crossing has 2 variants, since `Branches` gives it the single default way; a three-way
    // piece has 4.
    return classe == Droit || classe == RailDroitSpecial ? 1 : 1 + static_cast<int>(Branches(classe).size());
}

TypeRail Variante_Rail(const TypeRail& construit, int variante) {
    TypeRail rail = construit;
    if (variante == 0)
        return rail;
    const auto& e = construit.Element;
    const Extremite depart{e[0].Debut, e[0].Direction};
    if (Est_Croise(rail.Classe)) {
        Modifier_Element(rail.Element[1], depart, 1);
        // A crossing built with headings 0 and 15 gets its second straight at 0 and its first at
        // -15, which keeps the angle between them. `e` still reads the unchanged `construit`.
        rail.Element[0] = Element_Croise(rail.Element[1], e[0].LongueurRayon(), e[0].Direction - e[1].Direction);
    } else {
        Entrer_Par_Branche(rail, depart, Branches(rail.Classe)[variante - 1]);
    }
    rail.NumEltActif = Routes_Initiales(rail.Classe)[variante];
    Recentrer(rail);
    return rail;
}

} // namespace Traceur
