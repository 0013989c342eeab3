/*
 * Rails are built from catalogue entries and checked by geometry: where their routes begin and
 * end, whether their shape survives each way of laying them, and how long they are. The helpers
 * compare an end by position and direction together, so a route that meets a point from the wrong
 * side does not pass. The last tests cover the line mode, a set of flags held partly in a global
 * variable.
 */
#include "model/current_rail.h"
#include "model/rail_building.h"
#include "model/rail_routes.h"
#include "support/every_kind.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using testing::DoubleNear;
using testing::ElementsAreArray;
using testing::Pointwise;

constexpr double tolerance = 1e-9;

// The remainder brings the difference between -180 and 180, so directions such as 350 and -10 are
// equal.
bool same(Extremite a, Extremite b) {
    return Distance(a.Position, b.Position) < tolerance &&
           std::abs(std::remainder(a.Direction - b.Direction, 360)) < tolerance;
}

Extremite start_of(const TypeElement& element) {
    return {element.Debut, element.Direction};
}

// Directions point the way of travel, so an exit has to be turned round before it can serve as an
// entry.
Extremite facing_back(Extremite end) {
    return {end.Position, end.Direction + 180};
}

/// Where the active route begins, having checked that it runs on without a kink to the rail's exit.
Extremite entry_of(const TypeRail& rail) {
    // A route consists of one element or of two that must join with the same direction. At least
    // one active part is assumed, as the last is read without a check.
    std::vector<TypeElement> route;
    for (const Troncon& part : Troncons_Rail(rail))
        if (part.actif)
            route.push_back(*part.element);
    EXPECT_TRUE(route.size() == 1 || same(route[0].Sortie(), start_of(route[1])));
    EXPECT_TRUE(same(route.back().Sortie(), Sortie_Rail(rail)));
    return start_of(route[0]);
}

/// Distances and signed areas between the elements' middles and ends: only a mirror or a new shape changes them.
std::vector<double> shape_of(const TypeRail& rail) {
    // Laying a piece the other way round may swap an element's ends and the sign of its angle.
    // Hence the absolute angle and the sums, which treat both ends alike.
    std::vector<double> figures{Distance(rail.Centre, Milieu(rail.Element[0].Debut, rail.Element[0].Fin))};
    for (const TypeElement& a : rail.Element) {
        const Point middle = Milieu(a.Debut, a.Fin);
        figures.insert(figures.end(), {a.LongueurRayon(), std::abs(a.Angle())});
        for (const TypeElement& b : rail.Element) {
            const Point u = b.Debut - middle, v = b.Fin - middle;
            // For a straight element w equals u + v, so its signed area is zero. For a curve the
            // centre gives the area a sign, which a turn keeps and a mirror reverses.
            const Point w = (b.Courbe ? b.Courbe->Centre : b.Debut + b.Fin - middle) - middle;
            const Point sum = u + v;
            figures.insert(figures.end(), {Distance2({}, u) + Distance2({}, v), sum.X * w.Y - sum.Y * w.X});
        }
    }
    return figures;
}

/// No element of the rail goes on from there.
bool is_free(const TypeRail& rail, Extremite end) {
    // An element can carry on in two ways: from its start, or backwards from its exit. Both must
    // be ruled out.
    return std::ranges::none_of(rail.Element, [&](const TypeElement& element) {
        return same(start_of(element), end) || same(facing_back(element.Sortie()), end);
    });
}

// The global catalogue is filled anew before the search, and the reference must exist in it,
// because the result is dereferenced directly.
TypeRail build(std::string_view reference, Extremite from = {}) {
    Catalogue = every_kind();
    return Construire_Rail(*MemRails::Chercher(reference), from);
}

TEST(Rail, EveryWayOfLayingEveryKindKeepsItsShapeAndEndsAtAFreeEnd) {
    // For each press of TAB, the routes in the order in which '>' goes through them.
    const std::map<std::string, std::vector<std::vector<int>>> kinds{
        {"S11", {{1}}},
        {"S255", {{1}}},
        {"C12", {{1}, {1}}},
        {"C127", {{1}, {1}}},
        {"C21", {{12}, {21}}},
        {"W22", {{1, 2}, {1, 2}, {1, 2}}},
        {"W24", {{1, 2}, {2, 1}}},
        {"W32", {{12, 32}, {21, 31}, {31, 21}}},
        {"W33", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}},
        {"W42", {{12, 34}, {21, 43}, {43, 21}}},
        {"W43", {{14, 24, 34}, {13, 23, 33}, {23, 33, 13}, {33, 13, 23}}},
        {"W44", {{1, 2}, {2, 1}}},
    };
    // A start away from the origin and a direction just below 360 bring out mistakes in offsets
    // and in angles that wrap.
    const Extremite from{{12, -7}, 350};
    for (const auto& [reference, variants] : kinds) {
        const TypeRail built = build(reference, from);
        ASSERT_EQ(Nombre_Variantes(built.Classe), std::ssize(variants)) << reference;
        for (int variant = 0; variant < std::ssize(variants); ++variant) {
            TypeRail rail = Variante_Rail(built, variant);
            EXPECT_THAT(shape_of(rail), Pointwise(DoubleNear(1e-6), shape_of(built))) << reference << variant;
            int routes_from_the_laying_point = 0;
            for (const int route : variants[variant]) {
                SCOPED_TRACE(testing::Message() << reference << ", TAB " << variant << ", route " << route);
                ASSERT_EQ(rail.NumEltActif, route);
                EXPECT_TRUE(Route_Valide(rail.Classe, route));
                EXPECT_TRUE(is_free(rail, Sortie_Rail(rail)));
                EXPECT_GT(Distance(Sortie_Rail(rail).Position, from.Position), 1);
                routes_from_the_laying_point += same(entry_of(rail), from);

                // The reversal works on a copy, so that the rail itself can go on to its next
                // route. Reversed, the entry and the exit change places and both directions turn
                // round.
                TypeRail turned = rail;
                Retourner_Rail(turned);
                EXPECT_TRUE(Route_Valide(turned.Classe, turned.NumEltActif));
                EXPECT_TRUE(same(Sortie_Rail(turned), facing_back(entry_of(rail))));
                EXPECT_TRUE(same(entry_of(turned), facing_back(Sortie_Rail(rail))));
                if (Est_Aiguillage(rail.Classe))
                    Route_Suivante(rail);
            }
            // After the last route the next step returns to the first.
            EXPECT_EQ(rail.NumEltActif, variants[variant][0]);
            // As first laid, all routes of a turnout begin at the laying point, two for W22. In
            // its other variants, and for crossings in every variant, only one does.
            const bool by_the_points = variant == 0 && !Est_Croise(rail.Classe);
            EXPECT_EQ(routes_from_the_laying_point, by_the_points ? std::ssize(variants[0]) : 1) << reference;
        }
    }
}

TEST(Rail, ATurnoutLiesWhereItsFiguresSay) {
    const TypeRail rail = build("W22");
    // The branch has radius 40 and angle 30, so it goes 40 sin 30 = 20 forward and 40 - 40 cos 30,
    // about 5.36, to the left. The piece's centre is the mean of its two chord middles, at heights
    // 0 and side / 2, hence side / 4.
    const double side = 40 - 20 * std::sqrt(3);
    EXPECT_TRUE(same(Sortie_Rail(rail), {{20, 0}, 0}));
    EXPECT_TRUE(same(rail.Element[1].Sortie(), {{20, side}, 30}));
    EXPECT_LT(Distance(rail.Element[1].Courbe->Centre, {0, 40}), tolerance);
    EXPECT_LT(Distance(rail.Centre, {10, side / 4}), tolerance);
    // Entered by its left-hand branch, it turns right.
    EXPECT_TRUE(same(Sortie_Rail(Variante_Rail(rail, 2)), {{20, -side}, 330}));
}

TEST(Rail, MovingAndTurningItIsTheSameAsLayingItThere) {
    // A quarter turn about the origin takes (1, 0) to (0, 1) and direction 300 to 390, which is
    // 30. The shift by (5, 5) then gives (5, 6).
    TypeRail rail = build("W42", {{1, 0}, 300});
    Tourner_Rail(rail, {}, Pi / 2);
    Translater_Rail(rail, {5, 5});
    const TypeRail there = build("W42", {{5, 6}, 30});
    EXPECT_LT(Distance(rail.Centre, there.Centre), tolerance);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(same(rail.Element[i].Sortie(), there.Element[i].Sortie()));
    EXPECT_THAT(shape_of(rail), Pointwise(DoubleNear(1e-6), shape_of(there)));
}

TEST(Rail, LengthCountsEveryRoute) {
    EXPECT_NEAR(Longueur_Rail(build("W22")), 20 + 40 * Pi / 6, tolerance);
    const TypeDonnee junction{"W", Normal, TypeClasse::Jonction, {{10, 12}, {10, 12}}};
    EXPECT_NEAR(Longueur_Rail(Construire_Rail(junction, {})), 39.9452, 1e-4);
}

TEST(LineMode, StepsThroughItsPatternsAndKeepsTheRest) {
    std::vector<std::string> seen;
    ModeLigne mode = Heurtoir | Pont;
    // Four steps go once round the patterns. The mode is advanced inside the call, so each text
    // describes the new pattern, and at the end the other flags must be unchanged.
    for (int i = 0; i < 4; ++i)
        seen.push_back(ModeTrace_Info(mode = Motif_Suivant(mode), 7).TexteMode);
    EXPECT_THAT(seen, ElementsAreArray(
                          {"Mode  : Dotted (2)", "Mode  : Center (3)", "Mode  : Dotted (4)", "Mode  : Solid (1)"}));
    EXPECT_EQ(mode, Heurtoir | Pont);
}

TEST(LineMode, TheShortFormNamesTheLowestPatternAndNoneWithoutALine) {
    // With several patterns set, the lowest number is shown: 3 when both 3 and 4 are present. With
    // none the number is left out.
    const std::pair<ModeLigne, const char*> cases[] = {{Normal | Pont, "[1,Br]"},
                                                       {Normal | CoupePointille | Pointille, "[2,Nm]"},
                                                       {DoublePointille | CoupePointille, "[3,Nm]"},
                                                       {CoupePointille, "[4,Nm]"},
                                                       {0, "[,Nm]"}};
    for (const auto& [mode, text] : cases) {
        ModeTrace = mode;
        EXPECT_EQ(Completion_ModeTrace(false), text) << int{mode};
    }
    // The mode is global, so it is put back for the tests that follow.
    ModeTrace = Normal;
}

} // namespace
