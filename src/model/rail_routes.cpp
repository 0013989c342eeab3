/*
 * Interprets and changes the active route of a rail, which is kept as a code of one or two digits.
 * Where elements come in pairs, the digits also hold the sense of travel, so stepping to another
 * route keeps that sense and turning the rail round changes the code along with the elements.
 * `Troncons_Rail` expands the code into an ordered list of elements, and the exit of the rail is
 * read from that list. `Route_Valide` lists the codes on which the other functions rely.
 */
#include "model/rail_routes.h"

#include <algorithm>

inline namespace Rails {
namespace {

using enum TypeClasse;

/// The route code as its two digits.
std::pair<int, int> Chiffres(const TypeRail& rail) {
    return {rail.NumEltActif / 10, rail.NumEltActif % 10};
}

std::uint8_t Code(int dizaine, int unite) {
    return static_cast<std::uint8_t>(10 * dizaine + unite);
}

/// Of elements 1 and 2, or of 3 and 4, the other one.
int Compagnon(int numero) {
    return numero % 2 == 1 ? numero + 1 : numero - 1;
}

/// In a piece of two pairs, the element at the same place of the other pair.
int Homologue(int numero) {
    return numero < 3 ? numero + 2 : numero - 2;
}

/// The code that the active route has when it is travelled the other way.
std::uint8_t Route_Inverse(const TypeRail& rail) {
    const auto [t, u] = Chiffres(rail);
    // Here the tens name the route and the unit only the sense of the pair, so 14 becomes 13 and
    // 31 becomes 32.
    if (rail.Classe == AiguilTripleAsym || (rail.Classe == AiguilCourbe1 && t == 3))
        return Code(t, Compagnon(u));
    if (rail.Classe == CourbeSpeciale || rail.Classe == AiguilCourbe1 || rail.Classe == AiguilCourbe2)
        return Code(u, t);
    return rail.NumEltActif;
}

} // namespace

Suite<Troncon, NbreElementMax> Troncons_Rail(const TypeRail& rail) {
    Suite<Troncon, NbreElementMax> troncons;
    const auto seul = [&](int numero, bool actif) { troncons.push_back({&rail.Element[numero - 1], actif}); };
    // The pair goes in as it is travelled, `dernier` last. The pointers lead into `rail`, so the
    // result must not outlive it.
    const auto paire_vers = [&](int dernier, bool actif) {
        troncons.push_back({.element = &rail.Element[Compagnon(dernier) - 1], .actif = actif, .tickFin = false});
        troncons.push_back({.element = &rail.Element[dernier - 1], .actif = actif, .tickDebut = false});
    };

    const auto [t, u] = Chiffres(rail);
    switch (rail.Classe) {
    case CourbeSpeciale: paire_vers(u, true); break;
    case AiguilCourbe1:
        // Route 31 gives 2 and 1 as inactive, then 3; route 12 gives 3 as inactive, then 1 and 2.
        if (t == 3) {
            paire_vers(u, false);
            seul(3, true);
        } else {
            seul(3, false);
            paire_vers(u, true);
        }
        break;
    case AiguilCourbe2:
        paire_vers(Homologue(u), false);
        paire_vers(u, true);
        break;
    case AiguilTripleAsym:
        seul(1, t == 1);
        seul(2, t == 2);
        paire_vers(u, t == 3);
        break;
    default:
        for (int numero = 1; numero <= static_cast<int>(rail.Element.size()); ++numero)
            seul(numero, rail.Element.size() == 1 || numero == rail.NumEltActif);
    }
    return troncons;
}

Extremite Sortie_Rail(const TypeRail& rail) {
    const auto troncons = Troncons_Rail(rail);
    // Of an active pair only the last element has its end tick, so this finds the far end of the
    // route. The result is dereferenced unchecked: the code must be one that `Route_Valide`
    // accepts.
    return std::ranges::find_if(troncons, [](const Troncon& t) { return t.actif && t.tickFin; })->element->Sortie();
}

bool Route_Valide(TypeClasse classe, int route) {
    const auto parmi = [&](std::initializer_list<int> codes) { return std::ranges::count(codes, route) > 0; };
    const auto nbreElement = static_cast<int>(Nombre_Elements(classe));
    switch (classe) {
    case CourbeSpeciale: return parmi({12, 21});
    case AiguilCourbe1: return parmi({12, 21, 31, 32});
    case AiguilCourbe2: return parmi({12, 21, 34, 43});
    case AiguilTripleAsym: return parmi({13, 14, 23, 24, 33, 34});
    // An unknown class has 0 elements, so no route passes.
    default: return nbreElement == 1 || (route >= 1 && route <= nbreElement);
    }
}

void Route_Suivante(TypeRail& rail) {
    const auto [t, u] = Chiffres(rail);
    switch (rail.Classe) {
    // The unit stays, and the sense with it: 12 goes to 32 and back, 21 to 31 and back.
    case AiguilCourbe1: rail.NumEltActif = Code(t == 3 ? Compagnon(u) : 3, u); break;
    case AiguilCourbe2: rail.NumEltActif = Code(Homologue(t), Homologue(u)); break;
    case AiguilTripleAsym: rail.NumEltActif = Code(t % 3 + 1, u); break;
    default: rail.NumEltActif = Code(0, u % static_cast<int>(rail.Element.size()) + 1);
    }
}

void Prendre_Route(TypeRail& rail, std::uint8_t route) {
    // A rail on 21 asked for 32 steps to 31 and stops, since 32 is 31 travelled the other way; the
    // present sense is kept. The count ends the search for a code that the piece does not have.
    for (std::size_t i = 0; i < rail.Element.size() && rail.NumEltActif != route && Route_Inverse(rail) != route; ++i)
        Route_Suivante(rail);
}

void Retourner_Rail(TypeRail& rail) {
    rail.NumEltActif = Route_Inverse(rail);
    // Inactive elements are reversed too, so that the whole piece keeps one sense.
    for (TypeElement& element : rail.Element)
        element = Inverser_Element(element);
}

} // namespace Rails
