#pragma once

#include "model/containers.h"
#include "model/line_mode.h"
#include "platform/plane.h"

#include <optional>
#include <string>

inline namespace Rails {

constexpr int NbreElementMax = 4;
constexpr int MaxNomRef = 12;
/// Begins the reference of a rail on a turntable, which no catalogue holds.
constexpr char SpecialChr = '$';

enum class TypeClasse : std::uint8_t {
    Droit = 11,
    Courbe = 12,
    CourbeSpeciale = 21,      ///< element 2 continues element 1
    AiguilSimple = 22,        ///< two elements from the common start
    Croisement = 24,          ///< two straights that cross at their middles
    AiguilCourbe1 = 32,       ///< 1 then 2; 3 from the common start
    AiguilTriple = 33,        ///< three elements from the common start
    AiguilCourbe2 = 42,       ///< 1 then 2; 3 then 4
    AiguilTripleAsym = 43,    ///< 1, 2 and 3 from the common start; 4 continues 3
    Jonction = 44,            ///< a crossing with two curved routes as well
    RailCourbeSpeciale = 127, ///< uncouplers
    RailDroitSpecial = 255,
};

/// How many elements a piece of this kind has; 0 when there is no such kind.
std::size_t Nombre_Elements(TypeClasse classe);
/// More than one route.
bool Est_Aiguillage(TypeClasse classe);

constexpr bool Est_Croise(TypeClasse classe) {
    return classe == TypeClasse::Croisement || classe == TypeClasse::Jonction;
}

constexpr bool Est_Special(TypeClasse classe) {
    return classe == TypeClasse::RailCourbeSpeciale || classe == TypeClasse::RailDroitSpecial;
}

/// An end of track, and the direction in degrees in which more track would go on from it.
struct Extremite {
    Point Position;
    double Direction = 0;
};

struct TypeCourbe {
    double Angle = 0; ///< the sweep in degrees, positive to the left
    double Rayon = 0;
    Point Centre;
};

/// A straight or an arc.
struct TypeElement {
    Point Debut;
    Point Fin;
    double Direction = 0; ///< at the start, in degrees
    std::optional<TypeCourbe> Courbe;

    double Angle() const { return Courbe ? Courbe->Angle : 0; }
    double LongueurRayon() const { return Courbe ? Courbe->Rayon : Distance(Debut, Fin); }
    Extremite Sortie() const { return {Fin, NormDeg(Direction + Angle())}; }
};

/// A straight of that length when the angle is 0, else an arc of that radius.
TypeElement Donner_Element(Extremite depart, double longueurRayon, double angle);

/// The same line, run the other way.
TypeElement Inverser_Element(const TypeElement& element);

struct TypeRail {
    std::string Reference;
    Point Centre; ///< where the rail is picked
    /// The active route. Where routes have two elements its two digits are element numbers, counted from 1.
    std::uint8_t NumEltActif = 1;
    ModeLigne Statut = Normal;
    TypeClasse Classe = TypeClasse::Droit;
    Suite<TypeElement, NbreElementMax> Element;

    bool Sur_Plaque() const { return Reference.starts_with(SpecialChr); }
};

/// The box of the elements' ends: an arc may bulge out of it.
Boite Rectangle_Rail(const TypeRail& rail);
double Longueur_Rail(const TypeRail& rail);
void Translater_Rail(TypeRail& rail, Point vecteur);
void Tourner_Rail(TypeRail& rail, Point centre, double angle);

} // namespace Rails
