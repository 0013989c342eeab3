/*
 * Flexible tracks are solved from their two ends, and the resulting coefficients or points are
 * compared with values worked out by hand. Entre refuses impossible ends, Tirer adds pulls, and
 * Resoudre then gives the curve.
 */
#include "model/flex_solver.h"

#include <gtest/gtest.h>

namespace {

TEST(FlexSolver, TheFirstShapeIsTheQuinticThatTheEndsAskFor) {
    for (const auto& [first, second] : {std::pair{0., 180.}, {45., 135.}, {330., 200.}}) {
        const double t1 = std::tan(DegRad(first)), t2 = std::tan(DegRad(second));
        // The parameter runs from 0 to 2. This polynomial is zero at both ends, has slopes t1 and
        // t2 there, and has no second derivative at either.
        const double expected[MaxDimPolynome] = {0, t1, 0, -1.5 * t1 - t2, t1 + 7 * t2 / 8, -3 * (t1 + t2) / 16};
        const auto flex = SystemeFlex::Entre({{0, 0}, first}, {{10, 0}, second}).value().Resoudre().value();
        ASSERT_EQ(flex.Coeffs.size(), 10u);
        for (int i = 0; i < MaxDimPolynome; ++i)
            EXPECT_NEAR(flex.Coeffs[i], expected[i], 1e-8) << first << ", coefficient " << i;
    }
}

TEST(FlexSolver, AnEndSquareToTheChordIsRefusedWhicheverWayTheChordRuns) {
    for (double chord = 0; chord < 360; ++chord) {
        const Point far = 50 * Unitaire(DegRad(chord));
        // The far end looks back along the chord, hence the 180. Deviations of 89.9 degrees still
        // pass, 90 and beyond do not.
        for (const double turn : {90., -90., 135., 89.9, -89.9}) {
            const bool possible = std::abs(turn) < 90;
            EXPECT_EQ(SystemeFlex::Entre({{}, chord + turn}, {far, chord + 180}).has_value(), possible) << chord;
            EXPECT_EQ(SystemeFlex::Entre({{}, chord}, {far, chord + 180 + turn}).has_value(), possible) << chord;
        }
    }
}

TEST(FlexSolver, TheEndsMustBeApart) {
    // The distances are about 0.206 and 0.103, so the limit lies between them.
    EXPECT_TRUE(SystemeFlex::Entre({{}, 70}, {{0.05, 0.2}, 250}));
    EXPECT_FALSE(SystemeFlex::Entre({{}, 70}, {{0.05, 0.09}, 250}));
}

TEST(FlexSolver, EachPullMovesTheNearestControlPointWhichThenStays) {
    auto system = SystemeFlex::Entre({{0, 0}, 0}, {{100, 0}, 180}).value();
    // The points stand at 0, 20, 40, 60, 80 and 100. The pulls raise or lower those at 20, 40 and
    // 80.
    for (const Point pull : {Point{-30, 5}, Point{50, -10}, Point{170, 15}}) // the second is midway between two
        system.Tirer(pull);
    const auto points = Points_FlexRail(system.Resoudre().value(), 5);
    for (int i = 0; const double y : {0, 5, -10, 0, 15, 0})
        EXPECT_NEAR(points[i++].Y, y, 1e-6);
}

} // namespace
